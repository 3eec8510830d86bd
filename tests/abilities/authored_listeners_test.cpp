// The authored listener behaviours: the executors (click, delay, when shown, win or fail),
// ListenAndDo on the battle's notifier, MyListener with its decider, and ValueSetter.
#include "abilities/listeners/authored_events_executor.h"
#include "abilities/listeners/authored_events_executor_click.h"
#include "abilities/listeners/listen_and_do.h"
#include "abilities/listeners/value_setter.h"
#include "ability_scene.h"
#include "configurable_probes.h"
#include "core/resource_loader.h"
#include "events/coroutine_notifier.h"
#include "platform/clone.h"
#include "platform/pointer_input.h"

namespace cg::test {
namespace {

using Names = std::vector<std::string>;

// CallRecorder::hits is static and shared by all recorders, so it is emptied before and after each
// test to keep calls from leaking into the next one.
class AuthoredListenersTest : public AbilitySceneTest {
  protected:
    void SetUp() override {
        startBattle("Stage_Empty");
        CallRecorder::hits.clear();
    }
    void TearDown() override { CallRecorder::hits.clear(); }
    // A copy of the listener template under the battle root (where the end-of-battle messages go).
    GameObject& make(const std::string& prefab) {
        // This lookup reports an unknown prefab as null, which is turned into an exception naming
        // the prefab rather than a null dereference below.
        const Template* t = ResourceLoader::getPrefabNoWarning(prefab);
        if (!t) throw std::runtime_error("no template " + prefab);
        return instantiate(t->root(), bc().gameObject());
    }
    // Hands over the recorded calls and leaves the list empty, so each check sees just the calls
    // made since the previous one.
    static Names takeHits() { return std::exchange(CallRecorder::hits, {}); }
};

TEST_F(AuthoredListenersTest, AClickInvokesTheEventsWhileTheObjectIsActive) {
    GameObject& board = make("L_Click");
    settle();
    PointerInput input;
    // Pressing and releasing at the same point is what makes the input a click on the board.
    input.press(board.position().xy());
    input.release(board.position().xy());
    EXPECT_EQ(takeHits(), Names{"click"});

    board.setActive(false);
    // The handler is called directly, past the input system, so it is the executor itself that has
    // to refuse while its object is inactive.
    board.getBehaviour<AuthoredEventsExecutor_Click>()->onPointerClick({});
    EXPECT_TRUE(takeHits().empty());
}

TEST_F(AuthoredListenersTest, DelayedExecutorsRunOnTheFirstFrameOrEachTimeTheyAreShown) {
    GameObject& board = make("L_Delay");
    frames(2);
    EXPECT_TRUE(takeHits().empty());  // the first-frame one waits half a second
    settle();
    // The other two children add nothing until the loop below shows them.
    EXPECT_EQ(takeHits(), Names{"first"});

    // Two rounds prove that the show executors fire every time they are shown. FirstFrame is
    // switched off and on as well and must stay silent, as it has already run.
    for (int shown = 0; shown < 2; ++shown) {
        board.findChild("OnShow")->setActive(true);
        board.findChild("WhenShown")->setActive(true);
        board.findChild("FirstFrame")->setActive(false);
        board.findChild("FirstFrame")->setActive(true);
        settle();
        EXPECT_EQ(takeHits(), (Names{"show", "shown"}));
        // Both children are hidden again so that setActive(true) in the next round is a real
        // change of state.
        board.findChild("OnShow")->setActive(false);
        board.findChild("WhenShown")->setActive(false);
    }
}

TEST_F(AuthoredListenersTest, WinOrFailExecutorsAnswerTheirOwnEnd) {
    make("L_WinOrFail");
    settle();
    // The broadcast starts at the battle root and reaches the executors because make() places them
    // beneath it.
    bc().gameObject().broadcast("OnWin");
    settle();
    // The executor for either end answers after the specific one, and it answers again on the
    // failure below.
    EXPECT_EQ(takeHits(), (Names{"win", "either"}));
    bc().gameObject().broadcast("OnFail");
    settle();
    EXPECT_EQ(takeHits(), (Names{"fail", "either"}));
}

// Compares when the authored callbacks run with when the notifier moves on to the next listener.
// seenWhenNext holds the number of recorded calls at that moment.
class ListenAndDoTest : public AuthoredListenersTest {
  protected:
    // A listener after ListenAndDo (order 0) notes how many callbacks had run when its turn came.
    void noteWhenTheNotifierGoesOn() {
        // The address of this static serves as the listener's identity. The callback captures the
        // fixture, so it must not be invoked after the test has ended. Tests call this after
        // listener(), whose settle() gives ListenAndDo the time to register first.
        static const char identity = 0;
        bc().GlobalGameEventsNotifier().addListener(EventEnums::OnBureauStart, 0,
                                                    EventListener(nullptr, &identity, [this](EventData&) {
                                                        seenWhenNext.push_back(CallRecorder::hits.size());
                                                        return Task{};
                                                    }));
    }
    ListenAndDo& listener(Entity& belongTo, bool isAsyn) {
        auto& lad = *make("L_ListenAndDo").getBehaviour<ListenAndDo>();
        // The cast gives null for an entity that is not a grid object.
        lad.belongTo = dynamic_cast<GridObject*>(&belongTo);
        // Both fields are set before the scene settles, so they are in place when the listener's
        // first frame runs.
        lad.isAsyn = isAsyn;
        settle();
        return lad;
    }
    std::vector<std::size_t> seenWhenNext;
};

TEST_F(ListenAndDoTest, TheNotifierWaitsForTheDelayedCallbacksUnlessAsynchronous) {
    NotFloor& knight = place("Knight", 0, 0);
    listener(knight, false);
    noteWhenTheNotifierGoesOn();
    announce(EventEnums::OnBureauStart);
    EXPECT_EQ(takeHits(), Names{"listened"});
    // One call had already run when the next listener's turn came: the notifier waited for the
    // delayed callback.
    EXPECT_EQ(seenWhenNext, std::vector<std::size_t>{1});
}

TEST_F(ListenAndDoTest, AnAsynchronousOneLetsTheNotifierGoOnAfterOneFrame) {
    NotFloor& knight = place("Knight", 0, 0);
    listener(knight, true);
    noteWhenTheNotifierGoesOn();
    announce(EventEnums::OnBureauStart);
    EXPECT_EQ(takeHits(), Names{"listened"});
    // The callback still runs, as the line above shows, but none had run when the next listener's
    // turn came.
    EXPECT_EQ(seenWhenNext, std::vector<std::size_t>{0});
}

TEST_F(ListenAndDoTest, FailingConditionsAndADisabledListenerDoNothing) {
    NotFloor& rock = place("Rock", 1, 0);  // not in column 0
    ListenAndDo& lad = listener(rock, false);
    announce(EventEnums::OnBureauStart);
    EXPECT_TRUE(takeHits().empty());

    NotFloor& knight = place("Knight", 0, 0);
    // The knight stands in column 0 and meets the condition, so now only the lost registration can
    // keep the listener silent.
    lad.belongTo = &knight;
    lad.setEnabled(false);
    lad.setEnabled(true);  // does not register again
    EXPECT_FALSE(lad.IsRegistered());
    announce(EventEnums::OnBureauStart);
    EXPECT_TRUE(takeHits().empty());
}

TEST_F(AuthoredListenersTest, MyListenersTellTheirDeciderFirst) {
    make("L_Decider");
    settle();
    // Each listener sends its decider the executor message before it invokes its own events, so
    // the pair comes in this order for the start and again for the game start.
    EXPECT_EQ(takeHits(), (Names{"executor", "start"}));
    bc().gameObject().broadcast("OnGameStart");
    EXPECT_EQ(takeHits(), (Names{"executor", "game"}));
}

TEST_F(AuthoredListenersTest, AValueSetterWritesAFieldOfAnyAccess) {
    GameObject& board = make("L_ValueSetter");
    settle();
    board.getBehaviour<ValueSetter>()->set();
    // CallRecorder itself never writes count, which is private, so the 7 can come only from the
    // setter.
    EXPECT_EQ(board.getBehaviour<CallRecorder>()->Count(), 7);

    // An unknown field name is an error, not a write that is quietly skipped.
    board.getBehaviour<ValueSetter>()->fieldName = "noSuchField";
    EXPECT_THROW(board.getBehaviour<ValueSetter>()->set(), GameError);
}

}  // namespace
}  // namespace cg::test
