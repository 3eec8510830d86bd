/*
 * Runs a CoroutineNotifier in a headless engine and judges order, waiting, failure, removal and
 * nesting by what the listeners append to one shared list, calls. The fixture empties that list
 * and raise() starts notify() as a task on a Host behaviour. Listeners that do not wait have
 * therefore run when raise() returns, while waiting ones need frames to pass. The last test covers
 * DictionaryEvents, a plain callback table that needs no engine.
 */
#include "events/coroutine_notifier.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "core/enums/action_out_of_battle.h"
#include "events/dictionary_events.h"
#include "events/game_controller.h"
#include "support/engine_fixture.h"

namespace cg::test {
namespace {

// onEvent adds 1 to amount for each listener that reaches that step, so the final number shows
// that the listeners shared one record instead of getting copies.
struct Damage : EventData {
    int amount = 0;
};

// Lives at namespace scope, so it outlasts each fixture; without the clear() in the constructor,
// entries of one test would show up in the next.
std::vector<std::string> calls;

// The public fields choose how the handler reacts, so one class covers prompt, waiting, failing
// and marked owners. They are read when the event arrives, so a test sets them before raising.
class Listener : public Behaviour {
    CG_CLASS(Listener, Behaviour)
  public:
    std::string tag;
    double waitFor = 0;
    bool marked = false;
    enum class Fails { Never, AtOnce, InItsTask } fails = Fails::Never;
    // Lets a test make an owner report itself destroyed while its object still exists.
    bool IsThisDestroyed() const override { return marked; }

    // An ordinary function, not a coroutine: its body runs during the call itself. The tag is
    // recorded first, so a listener that fails still appears in calls.
    Task onEvent(EventData& data) {
        calls.push_back(tag);
        // Leaves the call directly, before there is a task that could carry the error.
        if (fails == Fails::AtOnce) throw GameError("bad condition");
        if (fails == Fails::InItsTask) return failLater();
        if (auto d = dynamic_cast<Damage*>(&data)) d->amount += 1;
        // An empty task means there is nothing to wait for, so the next listener follows within
        // the same call.
        if (waitFor <= 0) return Task{};
        return wait(waitFor);
    }
    void onPlain(EventData&) { calls.push_back(tag + " plain"); }

  private:
    Task failLater() {
        // Puts the throw into a later frame: onEvent has by then returned normally, and the error
        // comes out of the running task.
        co_await nextFrame();
        throw GameError("bad effect");
    }
    Task wait(double seconds) {
        co_await waitSeconds(seconds);
        calls.push_back(tag + " done");
    }
};
CG_DEFINE_CLASS(Listener)

class NotifierTest : public EngineTest {
  protected:
    NotifierTest() {
        calls.clear();
        makeObject("GameController").addBehaviour<GameController>();
    }
    // The object gets the tag as its name, which is the name the error log is expected to show.
    // makeObject() has to read tag before the move below empties it.
    Listener& listener(std::string tag, double waitFor = 0) {
        auto& l = makeObject(tag).addBehaviour<Listener>();
        l.tag = std::move(tag);
        l.waitFor = waitFor;
        return l;
    }
    // Makes a new EventListener each time. Removal with a second on(l) still finds the entry,
    // because equality rests on the owner and the bound operation.
    static EventListener on(Listener& l) { return EventListener::bind<&Listener::onEvent>(l); }
    // The default argument is evaluated at each call, so raises without data do not share a
    // Damage.
    TaskHandle raise(EventEnums key, std::shared_ptr<EventData> data = std::make_shared<Damage>()) {
        return host.startTask(notifier.notify(key, std::move(data)));
    }

    CoroutineNotifier notifier;
    Host& host = makeObject("Host").addBehaviour<Host>();
};

// Orders 5, -1, 5 are registered: -1 goes first although it came second, and the two listeners at
// 5 keep their registration order.
TEST_F(NotifierTest, ListenersRunByAscendingOrderThenRegistration) {
    notifier.addListener(EventEnums::TouchEvent, 5, on(listener("first 5")));
    notifier.addListener(EventEnums::TouchEvent, -1, on(listener("-1")));
    notifier.addListener(EventEnums::TouchEvent, 5, on(listener("second 5")));
    auto data = std::make_shared<Damage>();
    EXPECT_TRUE(raise(EventEnums::TouchEvent, data).done());
    EXPECT_EQ(calls, (std::vector<std::string>{"-1", "first 5", "second 5"}));
    EXPECT_EQ(data->amount, 3);  // one record, changed by each listener in turn
}

TEST_F(NotifierTest, AListenerTaskDelaysTheNextListener) {
    // At 0.5 s a frame the 2.0 s wait takes four frames: three reach only 1.5 s, so "next" must
    // still be missing then.
    engine->setHeadlessStep(0.5f);
    notifier.addListener(EventEnums::OnAttack, 0, on(listener("slow", 2.0)));
    notifier.addListener(EventEnums::OnAttack, 1, on(listener("next")));
    TaskHandle h = raise(EventEnums::OnAttack);
    EXPECT_EQ(calls, std::vector<std::string>{"slow"});
    frames(3);
    EXPECT_EQ(calls, std::vector<std::string>{"slow"});
    // The frame that ends the wait also runs the next listener and finishes the notification.
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"slow", "slow done", "next"}));
    EXPECT_TRUE(h.done());
}

// Covers both ways to fail: an exception out of the call, and one out of the returned task.
// Neither may stop the listeners after it or leave the notification unfinished.
TEST_F(NotifierTest, AFailingListenerIsLoggedByNameAndTheNextOneGoesOn) {
    Listener& atOnce = listener("at once");
    atOnce.fails = Listener::Fails::AtOnce;
    Listener& inItsTask = listener("in its task");
    inItsTask.fails = Listener::Fails::InItsTask;
    notifier.addListener(EventEnums::OnAttack, 0, on(atOnce));
    notifier.addListener(EventEnums::OnAttack, 0, on(inItsTask));
    notifier.addListener(EventEnums::OnAttack, 1, on(listener("next")));
    TaskHandle h = raise(EventEnums::OnAttack);
    engine->runUntilIdle(10);
    EXPECT_TRUE(h.done());
    EXPECT_EQ(calls, (std::vector<std::string>{"at once", "in its task", "next"}));
    EXPECT_TRUE(logs.contains(log::Level::Error, "the OnAttack listener at once: bad condition"));
    // A failure inside a task gives two entries: the error's own text, and a second one that names
    // the listener.
    EXPECT_TRUE(logs.contains(log::Level::Error, "bad effect"));
    EXPECT_TRUE(logs.contains(log::Level::Error, "the OnAttack listener in its task: its task failed"));
}

// A listener added under OnLeaveBattleField is held under OnDead and OnBackToStageDeck, so raising
// the group key itself calls nobody. One removal under the group key must clear both members.
TEST_F(NotifierTest, GroupKeyRegistersUnderItsMembers) {
    Listener& l = listener("leave");
    notifier.addListener(EventEnums::OnLeaveBattleField, 0, on(l));
    raise(EventEnums::OnLeaveBattleField);
    EXPECT_TRUE(calls.empty());
    raise(EventEnums::OnDead);
    raise(EventEnums::OnBackToStageDeck);
    EXPECT_EQ(calls, (std::vector<std::string>{"leave", "leave"}));
    notifier.removeListener(EventEnums::OnLeaveBattleField, 0, on(l));
    EXPECT_TRUE(notifier.getEventListeners(EventEnums::OnDead, 0)->empty());
    EXPECT_TRUE(notifier.getEventListeners(EventEnums::OnBackToStageDeck, 0)->empty());
}

TEST_F(NotifierTest, ListenersOfDestroyedOrMarkedOwnersAreDroppedUncalled) {
    Listener& gone = listener("gone");
    Listener& marked = listener("marked");
    notifier.addListener(EventEnums::OnDead, 0, on(gone));
    notifier.addListener(EventEnums::OnDead, 0, on(marked));
    notifier.addListener(EventEnums::OnDead, 0, on(listener("alive")));
    engine->destroy(gone.gameObject());
    marked.marked = true;
    frames(1);
    raise(EventEnums::OnDead);
    EXPECT_EQ(calls, std::vector<std::string>{"alive"});
    // Skipping dead owners is not enough, their entries must leave the table too: three were
    // registered and one remains.
    EXPECT_EQ(notifier.getEventListeners(EventEnums::OnDead, 0)->size(), 1u);
}

// The entries of old and now point to the same address. A removal that compared addresses alone
// could take old's dead entry and leave now registered, and the raise would then record "now".
TEST_F(NotifierTest, RemovalTakesTheListenersOwnEntryNotADeadOneAtTheSameAddress) {
    // One storage for both owners, as the allocator may give a destroyed owner's memory to the
    // next one.
    alignas(Listener) unsigned char storage[sizeof(Listener)];
    auto* old = new (storage) Listener;
    old->tag = "old";
    notifier.addListener(EventEnums::OnDead, 0, on(*old));
    // Placement new has no matching delete, so the destructor is called by hand, here and for now
    // at the end, while the storage itself stays for reuse.
    old->~Listener();  // gone without unregistering
    auto* now = new (storage) Listener;
    now->tag = "now";
    notifier.addListener(EventEnums::OnDead, 0, on(*now));
    notifier.removeListener(EventEnums::OnDead, 0, on(*now));
    raise(EventEnums::OnDead);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(notifier.getEventListeners(EventEnums::OnDead, 0)->empty());
    now->~Listener();
}

TEST_F(NotifierTest, SnapshotFixesWhoIsVisited) {
    engine->setHeadlessStep(0.5f);
    Listener& removed = listener("removed");
    Listener& added = listener("added");
    // The first listener waits, then during the wait the table changes.
    notifier.addListener(EventEnums::OnPutCard, 0, on(listener("slow", 1.0)));
    notifier.addListener(EventEnums::OnPutCard, 2, on(removed));
    TaskHandle h = raise(EventEnums::OnPutCard);
    // Both changes fall into the 1.0 s wait of "slow". The list of listeners was fixed at the
    // raise, so "removed" is still visited and "added" is not, although its order 1 lies ahead.
    notifier.removeListener(EventEnums::OnPutCard, 2, on(removed));
    notifier.addListener(EventEnums::OnPutCard, 1, on(added));
    engine->runUntilIdle(10);
    EXPECT_TRUE(h.done());
    EXPECT_EQ(calls, (std::vector<std::string>{"slow", "slow done", "removed"}));
}

// The outer notification stays suspended in Nester::fire until the inner one is through, its 1.0 s
// wait included; only then does "outer" at order 1 get its turn.
TEST_F(NotifierTest, NestedNotifyRunsCompletelyInsideTheOuterOne) {
    engine->setHeadlessStep(0.5f);
    notifier.addListener(EventEnums::OnDead, 0, on(listener("inner slow", 1.0)));
    auto& outer = listener("outer");
    struct Nester : Behaviour {
        // Has no initial value, so it must be set before the first OnAttack is raised.
        CoroutineNotifier* n;
        Task fire(EventData&) {
            calls.push_back("nest begin");
            co_await n->notify(EventEnums::OnDead, std::make_shared<Damage>());
            calls.push_back("nest end");
        }
    };
    auto& nester = outer.gameObject().addBehaviour<Nester>();
    nester.n = &notifier;
    notifier.addListener(EventEnums::OnAttack, 0, EventListener::bind<&Nester::fire>(nester));
    notifier.addListener(EventEnums::OnAttack, 1, on(outer));
    raise(EventEnums::OnAttack);
    engine->runUntilIdle(10);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"nest begin", "inner slow", "inner slow done", "nest end", "outer"}));
}

// A key without listeners yields a finished task, and removing an unregistered listener changes
// nothing, whether the key has other entries or none.
TEST_F(NotifierTest, UnknownKeyFinishesAtOnceAndRemovingAStrangerIsIgnored) {
    EXPECT_TRUE(raise(EventEnums::OnGameStart).done());
    Listener& l = listener("l");
    notifier.removeListener(EventEnums::OnGameStart, 3, on(l));
    notifier.addListener(EventEnums::OnGameStart, 3, EventListener::bind<&Listener::onPlain>(l));
    notifier.removeListener(EventEnums::OnGameStart, 3, on(l));  // other operation: not equal
    raise(EventEnums::OnGameStart);
    EXPECT_EQ(calls, std::vector<std::string>{"l plain"});
}

TEST(DictionaryEventsTest, CallsInOrderAndRefusesRemovalFromAMissingKey) {
    DictionaryEvents<ActionOutOfBattle> events;
    std::vector<int> seen;
    // Only the addresses of a and b matter: they identify the owners for removal, and their values
    // are not used.
    int a = 0, b = 0;
    events.addlistener(ActionOutOfBattle::AddCardToDeck, &a, [&] { seen.push_back(1); });
    events.addlistener(ActionOutOfBattle::AddCardToDeck, &b, [&] { seen.push_back(2); });
    events.notify(ActionOutOfBattle::AddCardToDeck);
    events.notify(ActionOutOfBattle::GiveUpReward);  // no list: nothing
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    // Takes out the first callback only, so the next notify adds a single 2 to the 1, 2 already
    // seen.
    events.removelistener(ActionOutOfBattle::AddCardToDeck, &a);
    events.notify(ActionOutOfBattle::AddCardToDeck);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2}));
    try {
        events.removelistener(ActionOutOfBattle::RemoveCardFromDeck, &a);
        // Reached only when the removal did not throw, which would otherwise pass unnoticed.
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "非法移出 key=RemoveCardFromDeck");
    }
}

}  // namespace
}  // namespace cg::test
