/*
 * Checks how the scene's GameController blocks player control and runs tasks. Each block is a
 * named entry in one list, and control is allowed only while that list is empty; direct calls,
 * locked tasks, shown panels and PlayerControlHold all add to it. Tasks begin when they are
 * started and go on as frames pass, so the expectations stand at exact frame counts.
 */
#include "events/game_controller.h"

#include <gtest/gtest.h>

#include "events/coroutine_executor.h"
#include "events/player_control_hold.h"
#include "events/resist_player_control.h"
#include "support/engine_fixture.h"

namespace cg::test {
namespace {

class GameControllerTest : public EngineTest {
  protected:
    GameController& gc = makeObject("GameController").addBehaviour<GameController>();

    // Ends in the n-th frame after its start; with n of 0 it ends without waiting.
    static Task waitFrames(int n) {
        for (int i = 0; i < n; ++i) co_await nextFrame();
    }
};

TEST_F(GameControllerTest, IsTheControllerOfTheSceneUntilDestroyed) {
    EXPECT_EQ(GameController::GC(), &gc);
    engine->destroy(gc.gameObject());
    frames(1);
    EXPECT_EQ(GameController::GC(), nullptr);
}

// The same name twice makes two entries, so the first cancel leaves a count of 1 and control stays
// blocked. A third cancel finds nothing: it warns, and the count stays at 0.
TEST_F(GameControllerTest, ResistorsCountEachEntry) {
    gc.resistPlayerControl("X");
    gc.resistPlayerControl("X");
    gc.cancelResistPlayerControl("X");
    EXPECT_FALSE(gc.IsAllowPlayerControl());
    EXPECT_EQ(gc.ResistPlayerControlCount(), 1);
    gc.cancelResistPlayerControl("X");
    EXPECT_TRUE(gc.IsAllowPlayerControl());
    gc.cancelResistPlayerControl("X");
    EXPECT_TRUE(logs.contains(log::Level::Warning, "X不存在"));
    EXPECT_EQ(gc.ResistPlayerControlCount(), 0);
}

TEST_F(GameControllerTest, LockedTaskIsRefusedWhileAResistorIsHeld) {
    gc.resistPlayerControl("PrepareStep");
    bool ran = false;
    // Calling action() only creates the task; ran turns true once its body starts, which the
    // refusal must prevent.
    auto action = [&]() -> Task {
        ran = true;
        co_return;
    };
    TaskHandle h = gc.startCoroutineAndLock(action(), "BC.cleanPutEnergy");
    EXPECT_TRUE(h.done());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(logs.contains(log::Level::Warning, "不可操控"));
    // The refused task has not left its own name in the list either.
    EXPECT_EQ(gc.PlayerControlResistors(), std::vector<std::string>{"PrepareStep"});
}

TEST_F(GameControllerTest, LockedTaskHoldsItsResistorUntilEverythingItWaitsOnFinished) {
    // The coroutine reaches its captures through the lambda object, so that object is a named
    // local that outlives the task.
    auto action = [&]() -> Task {
        TaskHandle a = gc.startTask(waitFrames(2));
        TaskHandle b = gc.startTask(waitFrames(4));
        co_await a;
        co_await b;
    };
    TaskHandle h = gc.startCoroutineAndLock(action(), "BC.cleanPutEnergy");
    EXPECT_FALSE(gc.IsAllowPlayerControl());
    // Both waits start together, so they take four frames and not six: after three, a is done and
    // b still holds the lock.
    frames(3);
    EXPECT_FALSE(gc.IsAllowPlayerControl());
    frames(1);
    EXPECT_TRUE(h.done());
    EXPECT_TRUE(gc.IsAllowPlayerControl());
}

// An empty task is never listed. The two others share a name but count separately: one leaves
// after frame 1, the other after frame 3.
TEST_F(GameControllerTest, CountedTasksKeepTheirNamesWhileRunning) {
    TaskHandle none = gc.startCoroutineAndCount(Task{}, "nothing");
    EXPECT_TRUE(none.done());
    EXPECT_TRUE(gc.CurrentCoroutineNames().empty());

    gc.startCoroutineAndCount(waitFrames(1), "AddPowerEffe.effct");
    gc.startCoroutineAndCount(waitFrames(3), "AddPowerEffe.effct");
    EXPECT_EQ(gc.CurrentCoroutineNames().size(), 2u);
    frames(1);
    EXPECT_EQ(gc.CurrentCoroutineNames(), std::vector<std::string>{"AddPowerEffe.effct"});
    frames(2);
    EXPECT_TRUE(gc.CurrentCoroutineNames().empty());
}

// The task runs on the controller, so destroying the requester does not cut it short.
TEST_F(GameControllerTest, CountedTasksOutliveTheObjectThatAskedForThem) {
    GameObject& requester = makeObject("Piece");
    requester.addBehaviour<Host>();
    TaskHandle h = gc.startCoroutineAndCount(waitFrames(3), "Attack.attack.addBeAttackerPower");
    engine->destroy(requester);
    frames(3);
    EXPECT_TRUE(h.done());
    EXPECT_TRUE(gc.CurrentCoroutineNames().empty());
}

// A scale set directly on the engine lasts only until the next frame; setInitTimeScale() changes
// the value that is restored.
TEST_F(GameControllerTest, TimeScaleIsRestoredEveryFrame) {
    frames(1);
    engine->setTimeScale(3);
    frames(1);
    EXPECT_EQ(engine->timeScale(), 1.0f);
    gc.setInitTimeScale(2);
    frames(1);
    EXPECT_EQ(engine->timeScale(), 2.0f);
}

TEST_F(GameControllerTest, EmptyTasksAreFinishedHandles) {
    EXPECT_TRUE(gc.emptyCorotine().done());
    EXPECT_TRUE(gc.startTask(GameController::emptyIEnumerator()).done());
}

TEST_F(GameControllerTest, ShownPanelWithResistorBlocksInput) {
    GameObject& panel = makeObject("PausePanel");
    panel.addBehaviour<ResisitPlayerControl>();
    EXPECT_EQ(gc.PlayerControlResistors(), std::vector<std::string>{"PausePanel"});
    panel.setActive(false);
    EXPECT_TRUE(gc.IsAllowPlayerControl());
    panel.setActive(true);
    EXPECT_FALSE(gc.IsAllowPlayerControl());
}

// A battle step that holds the player back gives the hold back however it ends: at its end, by an
// error escaping it, or with the object it runs on.
TEST_F(GameControllerTest, APlayerControlHoldIsGivenBackHoweverItsTaskEnds) {
    enum class End { Finishes, Throws, OwnerDestroyed };
    for (End end : {End::Finishes, End::Throws, End::OwnerDestroyed}) {
        GameObject& owner = makeObject("Stage");
        auto step = [](End how) -> Task {
            // A local of the coroutine, so its destructor runs when the body ends, when an
            // exception unwinds it, or when the suspended task is destroyed with its owner.
            PlayerControlHold hold("PrepareStep");
            co_await nextFrame();
            if (how == End::Throws) throw GameError("最小值不能大于最大值");
            co_await nextFrame();
        };
        owner.addBehaviour<Behaviour>().startTask(step(end), "gameStartCoro");
        EXPECT_EQ(gc.PlayerControlResistors(), std::vector<std::string>{"PrepareStep"});
        if (end == End::OwnerDestroyed) engine->destroy(owner);
        frames(3);
        EXPECT_TRUE(gc.IsAllowPlayerControl()) << static_cast<int>(end);
        if (end != End::OwnerDestroyed) engine->destroy(owner);
        frames(1);
    }
    EXPECT_TRUE(logs.contains(log::Level::Error, "最小值不能大于最大值"));
    // A hold cancelled twice would log this warning, so its absence shows that each was given back
    // once.
    EXPECT_FALSE(logs.contains(log::Level::Warning, "不存在"));
}

TEST_F(GameControllerTest, CoroutineExecutorStartsTasksForCodeWithoutABehaviour) {
    // There is no executor in the scene yet, so the static call has nothing to run the task on and
    // throws.
    EXPECT_THROW(CoroutineExecutor::StartTask(waitFrames(1)), GameError);
    makeObject("Executor").addBehaviour<CoroutineExecutor>();
    TaskHandle h = CoroutineExecutor::StartTask(waitFrames(1));
    frames(1);
    EXPECT_TRUE(h.done());
}

}  // namespace
}  // namespace cg::test
