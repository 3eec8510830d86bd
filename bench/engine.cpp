// Costs of the engine's hot paths: tasks, a frame, messages and the notifier.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "events/coroutine_notifier.h"
#include "events/game_controller.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
using namespace cg;

// Adds nothing to Behaviour. The benchmarks need an attached behaviour to call startTask on, and
// this one brings no update work of its own into the timings.
class Host : public Behaviour {};

class Ticker : public Behaviour {
    CG_CLASS(Ticker, Behaviour)
  public:
    // Raised by both update and onTurnEnd, so it mixes frames and messages.
    int count = 0;
    void onTurnEnd() { ++count; }
    // The operation name has to stay the same text as the Symbol in MessageTo1000ObjectSubtree, or
    // the broadcast would find no handler here.
    static void describe(ClassBuilder<Ticker>& c) { c.operation("OnTurnEnd", &Ticker::onTurnEnd); }

  protected:
    void update() override { ++count; }
};
CG_DEFINE_CLASS(Ticker)

Task finishesAtOnce() {
    co_return;
}

// Has no exit: it suspends until the next frame in an endless loop, so a started task is still
// alive on each later tick.
Task waitsForever() {
    for (;;) co_await nextFrame();
}

void TaskStartAndFinish(benchmark::State& state) {
    Engine engine;
    Host& host = engine.activeScene().createRoot("Host").addBehaviour<Host>();
    for (auto _ : state) {
        TaskHandle h = host.startTask(finishesAtOnce());
        benchmark::DoNotOptimize(h.done());
    }
}
BENCHMARK(TaskStartAndFinish);

void FrameWith1000BehavioursAnd200Tasks(benchmark::State& state) {
    Engine engine;
    GameObject& root = engine.activeScene().createRoot("Root");
    for (int i = 0; i < 1000; ++i) root.createChild("Piece").addBehaviour<Ticker>();
    Host& host = root.addBehaviour<Host>();
    for (int i = 0; i < 200; ++i) host.startTask(waitsForever());
    // Runs one tick before timing, which keeps the work of the first frame out of the measured
    // loop.
    engine.tick();
    for (auto _ : state) engine.tick();
}
BENCHMARK(FrameWith1000BehavioursAnd200Tasks)->Unit(benchmark::kMicrosecond);

void MessageTo1000ObjectSubtree(benchmark::State& state) {
    Engine engine;
    GameObject& root = engine.activeScene().createRoot("Root");
    // 100 rows plus 100 x 9 pieces make 1000 objects below the root. 900 of them carry a Ticker;
    // the rows have no behaviour.
    for (int i = 0; i < 100; ++i) {
        GameObject& row = root.createChild("Row");
        for (int j = 0; j < 9; ++j) row.createChild("Piece").addBehaviour<Ticker>();
    }
    Symbol message("OnTurnEnd");
    for (auto _ : state) root.broadcast(message);
}
BENCHMARK(MessageTo1000ObjectSubtree)->Unit(benchmark::kMicrosecond);

class Listener : public Behaviour {
  public:
    int calls = 0;
    void onEvent(EventData&) { ++calls; }
};

void NotifyOver100Listeners(benchmark::State& state) {
    Engine engine;
    GameObject& root = engine.activeScene().createRoot("Root");
    root.addBehaviour<GameController>();
    Host& host = root.addBehaviour<Host>();
    // Declared after the engine and therefore destroyed before it, while the listeners bound into
    // it still exist.
    CoroutineNotifier notifier;
    for (int i = 0; i < 100; ++i) {
        auto& l = root.createChild("L").addBehaviour<Listener>();
        // i % 7 yields 0 to 6 in turn, so many listeners share a value: 0 and 1 occur 15 times, 2
        // to 6 occur 14 times.
        notifier.addListener(EventEnums::OnAttack, i % 7, EventListener::bind<&Listener::onEvent>(l));
    }
    auto data = std::make_shared<EventData>();
    for (auto _ : state) {
        TaskHandle h = host.startTask(notifier.notify(EventEnums::OnAttack, data));
        benchmark::DoNotOptimize(h.done());
    }
}
BENCHMARK(NotifyOver100Listeners)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
