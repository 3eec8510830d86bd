/*
 * Runs coroutines owned by a Host and checks in which frame they resume, finish or are ended. A
 * test starts a task, advances the engine with frames, and then reads the task's handle and
 * `trace`, where the coroutines leave their marks in order. A started task runs inside startTask
 * up to its first wait, and from then on only frames move it. Waiting on a handle, waiting on a
 * nested task, owner destruction and exceptions are covered on top of that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace cg::test {
namespace {

class TaskTest : public EngineTest {
  protected:
    // The base fixture is constructed before this member, so the engine is ready when the object
    // is made.
    Host& host = makeObject("Host").addBehaviour<Host>();
    std::vector<std::string> trace;

    // The tag is taken by value so that it lives in the coroutine's frame; a reference to a
    // caller's temporary would dangle after the first wait. With framesToWait at 0 the task never
    // suspends.
    Task record(std::string tag, int framesToWait) {
        trace.push_back(tag + " begin");
        for (int i = 0; i < framesToWait; ++i) co_await nextFrame();
        trace.push_back(tag + " end");
    }
};

TEST_F(TaskTest, RunsAtOnceToItsFirstWaitThenOnLaterFrames) {
    TaskHandle h = host.startTask(record("a", 2));
    EXPECT_EQ(trace, (std::vector<std::string>{"a begin"}));
    EXPECT_FALSE(h.done());
    frames(1);
    EXPECT_FALSE(h.done());
    frames(1);
    EXPECT_TRUE(h.done());
    EXPECT_EQ(trace.back(), "a end");
}

TEST_F(TaskTest, TaskWithoutWaitsFinishesInsideStart) {
    TaskHandle h = host.startTask(record("a", 0));
    EXPECT_TRUE(h.done());
    EXPECT_TRUE(host.startTask(Task{}).done());  // no task at all: a finished handle
}

TEST_F(TaskTest, WaitersResumeInTheFrameTheirTargetEnds) {
    TaskHandle inner = host.startTask(record("inner", 3));
    // Captures stay in the lambda object and are not copied into the coroutine, so the lambda has
    // to outlive the task. That is why it is a named local and not a temporary.
    auto outer = [&]() -> Task {
        co_await inner;
        trace.push_back("outer after inner at frame " + std::to_string(engine->frameCount()));
    };
    host.startTask(outer());
    frames(3);
    // The inner task ends in frame 3 and its waiter goes on in that same frame, not in the fourth.
    EXPECT_EQ(trace.back(), "outer after inner at frame 3");
}

TEST_F(TaskTest, NestedTasksRunInOrderOnTheSameOwner) {
    auto outer = [&]() -> Task {
        trace.push_back("outer begin");
        co_await record("n1", 1);
        co_await record("n2", 0);
        trace.push_back("outer end");
    };
    TaskHandle h = host.startTask(outer());
    // One frame is enough: n1 waits once, and n2 and the rest of the outer task follow without a
    // wait of their own.
    frames(1);
    EXPECT_TRUE(h.done());
    EXPECT_EQ(trace, (std::vector<std::string>{"outer begin", "n1 begin", "n1 end", "n2 begin", "n2 end",
                                               "outer end"}));
}

TEST_F(TaskTest, WaitSecondsUsesScaledGameTime) {
    auto waiter = [&]() -> Task {
        co_await waitSeconds(1.0);
        trace.push_back("woke at " + std::to_string(engine->frameCount()));
    };
    engine->setHeadlessStep(0.1f);
    engine->setTimeScale(2.0f);
    host.startTask(waiter());
    // 4 frames x 0.1 s x 2 = 0.8 s, still short of the second.
    frames(4);
    EXPECT_TRUE(trace.empty());
    frames(1);  // 5 frames x 0.1 s x 2 = 1 s
    EXPECT_EQ(trace, (std::vector<std::string>{"woke at 5"}));
}

TEST_F(TaskTest, ZeroSecondWaitStillWaitsOneFrame) {
    auto waiter = [&]() -> Task {
        co_await waitSeconds(0);
        trace.push_back("woke");
    };
    host.startTask(waiter());
    EXPECT_TRUE(trace.empty());
    frames(1);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(TaskTest, DestroyingTheOwnerEndsItsTasksAndReleasesTheirWaiters) {
    GameObject& doomed = makeObject("Doomed");
    Host& doomedHost = doomed.addBehaviour<Host>();
    bool localDestroyed = false;
    // The loop below has no exit, so this destructor can run only when the suspended coroutine
    // itself is destroyed.
    struct Guard {
        bool* flag;
        ~Guard() { *flag = true; }
    };
    auto forever = [&]() -> Task {
        Guard g{&localDestroyed};
        for (;;) co_await nextFrame();
    };
    TaskHandle victim = doomedHost.startTask(forever());
    auto waiter = [&]() -> Task {
        co_await victim;
        trace.push_back("released");
    };
    // The waiter belongs to another object, which survives, so it has to be resumed and not ended
    // along with its target.
    TaskHandle w = host.startTask(waiter());
    frames(2);
    engine->destroy(doomed);
    EXPECT_FALSE(victim.done());  // destroy takes effect at the end of the frame
    frames(1);
    EXPECT_TRUE(victim.done());
    EXPECT_TRUE(localDestroyed);
    EXPECT_TRUE(w.done());
    EXPECT_EQ(trace, (std::vector<std::string>{"released"}));
}

TEST_F(TaskTest, ATaskMayDestroyItsOwnerImmediately) {
    GameObject& doomed = makeObject("Doomed");
    Host& doomedHost = doomed.addBehaviour<Host>();
    // Takes what it needs as parameters, because those are stored in the coroutine's frame and do
    // not depend on a lambda object.
    auto suicide = [](Engine& e, GameObject& self, std::vector<std::string>& out) -> Task {
        co_await nextFrame();
        e.destroyImmediate(self);
        out.push_back("after destroy");  // still runs: the task ends at its next wait
        co_await nextFrame();
        out.push_back("never");
    };
    TaskHandle h = doomedHost.startTask(suicide(*engine, doomed, trace));
    frames(3);
    EXPECT_TRUE(h.done());
    EXPECT_EQ(trace, (std::vector<std::string>{"after destroy"}));
}

TEST_F(TaskTest, AnEscapingExceptionIsLoggedAndEndsOnlyThatTask) {
    auto throws = []() -> Task {
        co_await nextFrame();
        throw GameError("循环次数太多");
    };
    // The exception starts one level down and is expected in the log under the outer task's name,
    // so it has to travel through the waiting task first.
    auto nestedThrow = [&]() -> Task {
        co_await throws();
        trace.push_back("never");
    };
    TaskHandle bad = host.startTask(nestedThrow(), "bad");
    TaskHandle good = host.startTask(record("good", 2));
    frames(2);
    EXPECT_TRUE(bad.done());
    EXPECT_TRUE(good.done());
    // The line names the task and where it ran.
    EXPECT_TRUE(logs.contains(log::Level::Error, "bad (Host on Host): 循环次数太多"));
    EXPECT_EQ(trace.back(), "good end");
}

TEST_F(TaskTest, DeferredCallWithZeroDelayRunsAtTheNextFrame) {
    int calls = 0;
    // Even without a delay the function does not run inside invoke.
    host.invoke([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    host.invoke([&] { ++calls; }, 0.5);
    engine->setHeadlessStep(0.1f);
    // 0.4 s of the 0.5 s delay; the fifth frame completes it.
    frames(4);
    EXPECT_EQ(calls, 1);
    frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(TaskTest, RunUntilIdleStopsWhenNothingWaits) {
    host.startTask(record("a", 10));
    // The task needs 10 frames, well within the limit of 100, so the engine goes idle first and
    // the result is true.
    EXPECT_TRUE(engine->runUntilIdle(100));
    EXPECT_EQ(trace.back(), "a end");
    auto forever = []() -> Task {
        for (;;) co_await nextFrame();
    };
    host.startTask(forever());
    // A task that never ends uses up the 20 frames, and the result is false.
    EXPECT_FALSE(engine->runUntilIdle(20));
    host.startTask(forever()).setBackground();
    // Ends the foreground task from above, which would otherwise keep the engine busy. The
    // background task started next is still waiting but does not count against being idle.
    host.stopAllTasks();
    host.startTask(forever()).setBackground();
    EXPECT_TRUE(engine->runUntilIdle(5));
}

}  // namespace
}  // namespace cg::test
