// A battle under the real frame loop: the start, the turn change in its order, the wave clock,
// the conveyor row with its enemies and its boss, winning and failing; the creation lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_tasks.h"
#include "battle/display/player_healths_panel.h"
#include "battle/events/logic_grid_events.h"
#include "battle/not_floors_controller.h"
#include "battle/run_state.h"
#include "battle/turns/turn_hooks.h"
#include "battle/waves/enemy_wave.h"
#include "battle/waves/persistent_create_not_floor_strategy_list.h"
#include "battle/waves/stage_standing.h"
#include "core/common_constants.h"
#include "battle_scene.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg::test {
namespace {

class TurnsTest : public BattleSceneTest {
  protected:
    TurnsTest() {
        RunState::current().start();
        StageStanding::reset();
    }
    ~TurnsTest() override {
        TurnHooks::reset();
        StageStanding::reset();
    }

    // Starts Stage_Turns and logs the turn's steps by name.
    void startLogged() {
        startBattle("Stage_Turns");
        TurnHooks::collectBattlefieldData = [this] { steps.push_back("snapshot"); };
        TurnHooks::collectAndSaveFirstTurnBattlefieldData = [this] { steps.push_back("firstSnapshot"); };
        for (EventEnums key :
             {EventEnums::TurnEndEvent, EventEnums::TurnBeginEvent, EventEnums::OnEnterBattleField})
            record(key, [this, key](EventData&) {
                std::string name(enumName(key));
                if (steps.empty() || steps.back() != name) steps.push_back(name);
            });
    }
    int countOf(const std::string& prefab) const {
        int n = 0;
        for (int x = 0; x < sc().xColumn; ++x)
            for (int y = 0; y < sc().yRow; ++y)
                if (NotFloor* p = sc().getNotFloor(x, y); p && p->PrefabName() == prefab) ++n;
        return n;
    }
    void nextTurn() {
        sc().letNextTurn();
        settle();
    }

    std::vector<std::string> steps;
};

TEST_F(TurnsTest, TheBattleStartsFillsTheGridAndATurnChangeRunsInOrder) {
    startLogged();
    sc().gameStart();
    EXPECT_FALSE(GameController::GC()->IsAllowPlayerControl());  // "PrepareStep" is held
    settle();
    EXPECT_TRUE(GameController::GC()->IsAllowPlayerControl());
    EXPECT_EQ(sc().turnCount, 0);
    EXPECT_EQ(sc().PutEnergy(), sc().MaxPutEnergy());
    EXPECT_EQ(countOf("Rock"), 9);
    EXPECT_EQ(steps, (std::vector<std::string>{"OnEnterBattleField", "TurnBeginEvent", "firstSnapshot"}));

    steps.clear();
    sc().setPutEnergy(0);
    sc().letNextTurn();
    sc().letNextTurn();  // ignored: a turn change is running
    settle();
    EXPECT_EQ(sc().turnCount, 1);
    EXPECT_EQ(sc().PutEnergy(), sc().MaxPutEnergy());
    EXPECT_EQ(steps,
              (std::vector<std::string>{"TurnEndEvent", "TurnBeginEvent", "OnEnterBattleField", "snapshot"}));
    EXPECT_EQ(countOf("Rock") + countOf("Slime"), 9);
}

// From the moment a turn change starts until it ends the player may not act, and the next-turn
// button, a player's press, waits for the player to be free.
TEST_F(TurnsTest, TheTurnChangeHoldsThePlayerBackForItsWholeRun) {
    startLogged();
    sc().gameStart();
    settle();
    GameController& gc = *GameController::GC();
    std::vector<std::vector<std::string>> heldAtSteps;
    for (EventEnums key : {EventEnums::TurnEndEvent, EventEnums::TurnBeginEvent, EventEnums::OnEnterBattleField})
        record(key, [&](EventData&) { heldAtSteps.push_back(gc.PlayerControlResistors()); });
    sc().letNextTurn();
    EXPECT_EQ(gc.PlayerControlResistors(), std::vector<std::string>{"nextTurn"});
    settle();
    EXPECT_TRUE(gc.IsAllowPlayerControl());
    ASSERT_FALSE(heldAtSteps.empty());
    for (const auto& held : heldAtSteps)
        EXPECT_NE(std::find(held.begin(), held.end(), "nextTurn"), held.end());

    gc.resistPlayerControl("PausePanel");
    bc().letNextTurn();
    settle();
    EXPECT_EQ(sc().turnCount, 1) << "the button waits while the player may not act";
    gc.cancelResistPlayerControl("PausePanel");
    bc().letNextTurn();
    settle();
    EXPECT_EQ(sc().turnCount, 2);
}

TEST_F(TurnsTest, TheWaveBringsEnemiesThenTheBossComesAndOnlyThenTheStageCanBeWon) {
    startLogged();
    sc().gameStart();
    settle();
    // The first turn change starts the only wave (the interval count begins at 3); its middle is
    // the next turn, whose new top row brings the enemies the budget allows: 1 x 1.1 x 2 = 2.2
    // buys two slimes of worth 1 and 0.2 is carried.
    nextTurn();
    EXPECT_EQ(sc().currentWaveOrder, 1);
    EXPECT_EQ(sc().getNotFloorRow(2).size(), 3u);
    int slimes = 0;
    for (NotFloor* p : sc().getNotFloorRow(2))
        if (p && p->PrefabName() == "Slime") {
            ++slimes;
            EXPECT_EQ(p->Power(), 2);  // 1.1 x 2 = 2.2
        }
    EXPECT_EQ(slimes, 2);
    EXPECT_FALSE(sc().isBossAppear);

    // Nothing of the wave is left on the grid, yet the boss has not come: no win.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (NotFloor* p = sc().getNotFloor(x, y); p && p->IsEnemy()) p->destroyGameObject();
    settle();
    sc().checkWin();
    EXPECT_EQ(sc().battlePhase, BattlePhases::Continue);

    // The wave is over at the next turn: that row brings the boss and neutral pieces only.
    nextTurn();
    EXPECT_TRUE(sc().isBossAppear);
    EXPECT_EQ(sc().finalEnemyAppearTurnOrder, 2);
    EXPECT_EQ(sc().PutEnergyCopperValue(), 0);
    int ghosts = 0;
    for (NotFloor* p : sc().getNotFloorRow(2)) {
        ASSERT_NE(p, nullptr);
        if (p->PrefabName() == "Ghost") {
            ++ghosts;
            EXPECT_EQ(p->RecoverPower(), 16);  // stage order 1: max(4 + 12, 1)
            EXPECT_EQ(p->Power(), 18);         // 1.1 x 16 = 17.6: no test-build boost
        } else {
            EXPECT_EQ(p->PrefabName(), "Rock");
        }
    }
    EXPECT_EQ(ghosts, 1);
    // The boss is no role: with it appeared the enemies are over and the turn end wins.
    nextTurn();
    EXPECT_EQ(sc().battlePhase, BattlePhases::Win);
}

// The new row's power factor takes the per-stage rise and the test-build boost from the common
// constants in force; outside a test build the boost is 0 whatever is authored.
struct RiseCase {
    bool isTest;
    int stage;
    int slimePower;
};
class NewRowRiseTest : public TurnsTest, public testing::WithParamInterface<RiseCase> {};

TEST_P(NewRowRiseTest, TheStageRiseAndTheTestBoostOfTheCommonConstantsRaiseTheNewRow) {
    CommonConstants& constants = *CommonConstants::Single();
    constants.isTest = GetParam().isTest;
    constants.enemyPowerRisePercentIfTest = 1;
    constants.enemyPowerRisePercentEveryStage = 0.5f;
    StageStanding::stage = GetParam().stage;
    startLogged();
    sc().gameStart();
    settle();
    nextTurn();
    int slimes = 0;
    for (NotFloor* p : sc().getNotFloorRow(2))
        if (p && p->PrefabName() == "Slime") {
            ++slimes;
            EXPECT_EQ(p->Power(), GetParam().slimePower);
        }
    EXPECT_GT(slimes, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewRowRiseTest,
                         testing::Values(RiseCase{false, 1, 2},  // 1.1 x 2 = 2.2
                                         RiseCase{true, 1, 4},   // 1.1 x 2 (boost 1) x 2 = 4.4
                                         RiseCase{false, 3, 4},  // 1.1 x 2 (0.5 a stage, order 3) x 2
                                         RiseCase{true, 3, 9}),  // 1.1 x 2 x 2 x 2 = 8.8
                         [](const testing::TestParamInfo<RiseCase>& c) {
                             return std::string(c.param.isTest ? "TestBuild" : "Release") + "Stage" +
                                    std::to_string(c.param.stage);
                         });

TEST_F(TurnsTest, EnemiesOnTheBottomRowStrikeThePlayerBeforeTheNextTurnBegins) {
    startLogged();
    sc().waves.clear();
    NotFloor& slime = place("Slime", 1, 0);
    slime.selfEnergyThisTurn = 0;
    record(EventEnums::DC_PlayerHealth, [this](EventData&) { steps.push_back("health"); });
    PlayerHealthsPanel* panel = &makeObject("PlayerHealths").addBehaviour<PlayerHealthsPanel>();
    frames(1);
    panel->setHealthValue(5);
    const int before = panel->HealthValue();
    nextTurn();
    EXPECT_LT(panel->HealthValue(), before);
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0], "TurnEndEvent");
    EXPECT_EQ(steps[1], "health");
    EXPECT_FALSE(sc().isNextTurnCoroExisting);
}

TEST_F(TurnsTest, TheStartOverlapIsATouchWithoutAnAfterTouch) {
    startBattle("Stage_Turns");
    NotFloor& onCell = place("Knight", 0, 1);
    NotFloor& arriving = card("Knight", 0);
    record(EventEnums::TouchEvent);
    record(EventEnums::AfterTouchEvent);
    events.clear();
    sc().startTask(sc().notFloorOverlap(&arriving, &onCell, {0, 1}), "notFloorOverlap");
    settle();
    EXPECT_EQ(events, std::vector<EventEnums>{EventEnums::TouchEvent});
}

TEST_F(TurnsTest, EveryEnemyOnTheBottomRowStrikesFromTheFirstColumnToTheLast) {
    startBattle("Stage_Turns");
    sc().boss = {};  // no boss, no win: the turn changes only strike
    PlayerHealthsPanel* panel = &makeObject("PlayerHealths").addBehaviour<PlayerHealthsPanel>();
    frames(1);
    panel->setHealthValue(10);
    // The bottom row, column by column: E an enemy, K a player piece, . a neutral rock.
    struct Case {
        const char* bottom;
        int strikes;
    };
    for (Case c : {Case{"E.E", 2}, Case{"..E", 1}, Case{"E..", 1}, Case{"KEK", 1}}) {
        for (int x = 0; x < 3; ++x)
            if (NotFloor* p = sc().getNotFloor(x, 0)) p->destroyGameObject();
        settle();
        for (int x = 0; x < 3; ++x) {
            const char kind = c.bottom[x];
            place(kind == 'E' ? "Slime" : kind == 'K' ? "Knight" : "Rock", x, 0);
        }
        const int before = panel->HealthValue();
        nextTurn();
        EXPECT_EQ(before - panel->HealthValue(), c.strikes) << c.bottom;
    }
}

TEST_F(TurnsTest, ThePiecesOfTheIntervalEnterTheTopRowOnceAtTheFirstTurnChangeAfterAWave) {
    startBattle("Stage_Turns");
    // Two one-turn waves three turn changes apart; the interval's pieces, with an empty entry.
    sc().waves.push_back(cloneAsset(*sc().waves.front()));
    sc().mustNotFloorInInterval = {ResourceLoader::getPrefabNoWarning("Mage"), PrefabRef<NotFloor>{},
                                   ResourceLoader::getPrefabNoWarning("Squire")};
    sc().gameStart();
    settle();
    // Change 1 starts wave 1 and change 2 runs it; change 3 finds it over with the interval count
    // at 1, so that change's new row brings the pieces; change 5 starts wave 2.
    std::vector<int> interval;
    for (int change = 1; change <= 5; ++change) {
        nextTurn();
        interval.push_back(countOf("Mage") + countOf("Squire"));
        if (change == 3) {
            EXPECT_EQ(sc().getNotFloor(0, 2)->PrefabName(), "Mage");
            EXPECT_EQ(sc().getNotFloor(1, 2)->PrefabName(), "Squire");
        }
    }
    EXPECT_EQ(interval, (std::vector<int>{0, 0, 2, 2, 2}));
    EXPECT_EQ(sc().currentWaveOrder, 2);
    EXPECT_FALSE(logs.contains(log::Level::Warning, "NextReadyNFEEIns"));  // the empty entry was skipped
}

TEST_F(TurnsTest, TheBossRecoverPowerGrowsWithTheSquareOfItsStageFromTheSecondChapter) {
    startBattle("Stage_Turns");
    sc().gameStart();
    settle();
    // The only wave is over: every new row brings the boss while it has not appeared, and the
    // battle is not won before it has.
    sc().currentWaveOrder = 1;
    sc().CurrentEnemyWave()->startTurn = -10;
    // The bosses walk down and strike; a lost battle would take no more turns.
    if (PlayerHealthsPanel* health = PlayerHealthsPanel::Single()) health->setHealthValue(100);
    // m = stage + 3 x chapter; the boss's recover power is max(m + 12, (m - 3)^2).
    struct Case {
        int stage, chapter, recoverPower;
    };
    for (Case c : {Case{1, 0, 13}, Case{1, 1, 16}, Case{2, 2, 25}, Case{1, 3, 49}}) {
        StageStanding::stage = c.stage;
        StageStanding::chapter = c.chapter;
        sc().isBossAppear = false;
        sc().battlePhase = BattlePhases::Continue;  // without waves every turn end wins
        nextTurn();
        ASSERT_TRUE(sc().isBossAppear);
        NotFloor* boss = nullptr;
        for (NotFloor* p : sc().getNotFloorRow(2))
            if (p && p->PrefabName() == "Ghost") boss = p;
        ASSERT_NE(boss, nullptr) << c.stage << "," << c.chapter;
        EXPECT_EQ(boss->RecoverPower(), c.recoverPower) << c.stage << "," << c.chapter;
    }
}

TEST_F(TurnsTest, AStageWithoutWavesWinsAtTheFirstTurnEndAndAWinIsFinal) {
    startBattle("Stage_Turns");
    sc().waves.clear();
    sc().gameStart();
    settle();
    nextTurn();
    EXPECT_EQ(sc().battlePhase, BattlePhases::Win);
    sc().YouFail();
    EXPECT_EQ(sc().battlePhase, BattlePhases::Win);
}

TEST_F(TurnsTest, ARevivChanceLetsTheFirstFailGoOn) {
    startBattle("Stage_Turns");
    sc().costSilverToRiviveChanceCount = 1;
    sc().YouFail();
    EXPECT_EQ(sc().battlePhase, BattlePhases::Continue);
    EXPECT_EQ(sc().costSilverToRiviveChanceCount, 0);
    EXPECT_FALSE(logs.contains(log::Level::Info, "你输了"));
    int fails = 0;
    TurnHooks::addFailTimes = [&] { ++fails; };
    sc().YouFail();
    EXPECT_EQ(sc().battlePhase, BattlePhases::Fail);
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(logs.contains(log::Level::Info, "你输了"));
    sc().YouWin();
    EXPECT_EQ(sc().battlePhase, BattlePhases::Fail);
}

TEST_F(TurnsTest, TheEnemyBudgetGrowsFromTheSecondWaveRoundingHalvesToEven) {
    startBattle("Stage_Turns");
    sc().enemyMaxTotalWorthEveryTurn = 10;
    sc().enemyMaxTotalWorthEveryTurn_AddPercentEveryWave = 0.25f;
    std::vector<int> budgets;
    for (int i = 0; i < 3; ++i) {
        sc().addCurrentWaveOrder1AndNotify();
        budgets.push_back(sc().enemyMaxTotalWorthEveryTurn);
    }
    EXPECT_EQ(budgets, (std::vector<int>{10, 12, 15}));
    EXPECT_EQ(roundHalfEven(2.5f), 2);
    EXPECT_EQ(roundHalfEven(3.5f), 4);
    // A budget at int's end stays there.
    sc().enemyMaxTotalWorthEveryTurn = std::numeric_limits<int>::max();
    sc().addCurrentWaveOrder1AndNotify();
    EXPECT_EQ(sc().enemyMaxTotalWorthEveryTurn, std::numeric_limits<int>::max());
    EXPECT_EQ(roundHalfEven(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(roundHalfEven(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST_F(TurnsTest, WavePhasesCountFromTheStartTurn) {
    startBattle("Stage_Turns");
    EnemyWave2 wave;
    wave.preTurnCount = 1;
    wave.middleTurnCount = 2;
    wave.suffixTurnCount = 1;
    wave.startTurn = 5;
    struct Case {
        int turn;
        bool middle, enemyOver, over;
    };
    for (Case c : {Case{5, false, false, false}, Case{6, true, false, false}, Case{7, true, false, false},
                   Case{8, false, true, false}, Case{9, false, true, true}}) {
        sc().turnCount = c.turn;
        EXPECT_EQ(wave.IsInMiddle(), c.middle) << c.turn;
        EXPECT_EQ(wave.IsEnemyTurnOver(), c.enemyOver) << c.turn;
        EXPECT_EQ(wave.IsOver(), c.over) << c.turn;
    }
}

TEST_F(TurnsTest, ALimitedStrategyIsDrawnOnceInARunAndAgainInTheNext) {
    startBattle("Stage_Turns");
    auto stored = ResourceLoader::getDataAsset<PersistentCreateNotFloorStrategyList>("CNFEES_Limited");
    ASSERT_NE(stored, nullptr);
    auto slimesIn = [](PersistentCreateNotFloorStrategyList& list, int draws) {
        int slimes = 0;
        for (int i = 0; i < draws; ++i)
            if (const Template* t = list.next(); t && t->name() == "Slime") ++slimes;
        return slimes;
    };
    auto copy = cloneAsset(*stored);
    EXPECT_EQ(slimesIn(*copy, 30), 1);
    EXPECT_EQ(copy->list[0].Probability(), 0);
    // A new copy in the same run (its next battle) shares the spent count; the stored list is unchanged.
    Archive spent = RunState::current().collect();
    EXPECT_EQ(slimesIn(*cloneAsset(*stored), 10), 0);
    EXPECT_EQ(stored->list[0].limitCount, 1);
    // A new run draws it again; a run restored from its record goes on where it was.
    RunState::current().start();
    EXPECT_EQ(slimesIn(*cloneAsset(*stored), 30), 1);
    RunState::current().start();
    RunState::current().restore(spent);
    EXPECT_EQ(slimesIn(*cloneAsset(*stored), 30), 0);
}

TEST_F(TurnsTest, TheRunStateRecordRoundTripsAndABrokenOneChangesNothing) {
    RunState& run = RunState::current();
    run.limitedDraws.setLeft("CNFEES_Limited", 0, 0);
    run.limitedDraws.setLeft("CNFEES_Limited", 3, 2);
    run.nextReadyNFEENames = {"Slime", "Rock"};
    Archive record = Archive::jsonToArchive(run.collect().toJson());  // through its text, as saved
    run.start();
    EXPECT_EQ(run.limitedDraws.left("CNFEES_Limited", 0, 1), 1);
    EXPECT_TRUE(run.nextReadyNFEENames.empty());
    run.restore(record);
    EXPECT_EQ(run.limitedDraws.left("CNFEES_Limited", 0, 1), 0);
    EXPECT_EQ(run.limitedDraws.left("CNFEES_Limited", 3, 9), 2);
    EXPECT_EQ(run.nextReadyNFEENames, (std::deque<std::string>{"Slime", "Rock"}));
    for (const char* broken : {R"({"limitedDraws":{"CNFEES_Limited":{"x":"1"}}})",
                               R"({"limitedDraws":{"CNFEES_Limited":{"0":"many"}}})",
                               R"({"limitedDraws":{"CNFEES_Limited":"3"}})"}) {
        EXPECT_THROW(run.restore(Archive::jsonToArchive(broken)), GameError) << broken;
        EXPECT_EQ(run.limitedDraws.left("CNFEES_Limited", 3, 9), 2) << broken;
        EXPECT_EQ(run.nextReadyNFEENames.size(), 2u) << broken;
    }
}

TEST_F(TurnsTest, AListWithoutWeightsWarnsAndFails) {
    startBattle("Stage_Turns");
    auto list =
        cloneAsset(*ResourceLoader::getDataAsset<PersistentCreateNotFloorStrategyList>("CNFEES_AllZero"));
    EXPECT_THROW(
        {
            try {
                list->next();
            } catch (const GameError& e) {
                EXPECT_STREQ(e.what(), "概率不能全为0");
                throw;
            }
        },
        GameError);
    EXPECT_TRUE(logs.contains(log::Level::Warning, "CNFEES_AllZero所有的概率都为0"));
    PersistentCreateNotFloorStrategyList empty;
    EXPECT_EQ(empty.next(), nullptr);
}

TEST_F(TurnsTest, TheBudgetLeftWhenNothingFitsIsCarried) {
    startBattle("Stage_Turns");
    auto list = cloneAsset(*ResourceLoader::getDataAsset<PersistentCreateNotFloorStrategyList>("CES_Turns"));
    float leftover = 7;
    // Slimes are worth 1: 2.5 buys two in the three active columns, 0.5 is carried.
    std::vector<const Template*> out = EnemyWave2::distribute(*list, 2.5f, leftover);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(std::count(out.begin(), out.end(), nullptr), 1);
    EXPECT_FLOAT_EQ(leftover, 0.5f);
    // Every draw succeeds: the earlier leftover stays.
    leftover = 7;
    out = EnemyWave2::distribute(*list, 3.0f, leftover);
    EXPECT_EQ(std::count(out.begin(), out.end(), nullptr), 0);
    EXPECT_FLOAT_EQ(leftover, 7);
}

}  // namespace
}  // namespace cg::test

namespace cg::test {
namespace {

// Every move of a piece from one cell to the next, timed from leaving the cell to entering the
// next one (game time), through the grid's calculators.
class MoveTimes {
  public:
    explicit MoveTimes(SceneController& sc) {
        static const char left = 0, entered = 0;
        sc.addCalculater(EventEnums::OnLogicLeave, 0, Calculater(nullptr, &left, [this](EventData& d) {
                             if (NotFloor* who = static_cast<LogicLeaveGridEvent&>(d).Who.get())
                                 leftAt[who->instanceId()] = Engine::get().time();
                         }));
        sc.addCalculater(EventEnums::OnLogicEnter, 0, Calculater(nullptr, &entered, [this](EventData& d) {
                             NotFloor* who = static_cast<LogicEnterGridEvent&>(d).Who.get();
                             auto it = who ? leftAt.find(who->instanceId()) : leftAt.end();
                             if (it == leftAt.end()) return;  // a new piece entering its waiting cell
                             durations.push_back(Engine::get().time() - it->second);
                             leftAt.erase(it);
                         }));
    }
    std::vector<double> durations;

  private:
    std::map<std::uint64_t, double> leftAt;
};

TEST_F(TurnsTest, TheFirstTurnFillsInTwoThirdsOfTheFillTimeLaterTurnsInAllOfIt) {
    GameController::setFillTime(0.06f);
    engine->setHeadlessStep(0.001f);
    startBattle("Stage_Turns");
    MoveTimes moves(sc());
    sc().gameStart();
    settle();
    ASSERT_EQ(countOf("Rock"), 9);
    ASSERT_FALSE(moves.durations.empty());
    for (double d : moves.durations) EXPECT_NEAR(d, 0.04, 0.0025);

    moves.durations.clear();
    nextTurn();
    ASSERT_FALSE(moves.durations.empty());  // the conveyor moves the columns down
    for (double d : moves.durations) EXPECT_NEAR(d, 0.06, 0.0025);
}

TEST_F(TurnsTest, AFullColumnWhoseBottomPieceSurvivesTheClearingStaysInPlace) {
    startBattle("Stage_Turns");
    sc().gameStart();
    settle();
    // A player piece without power at the bottom of column 0: the clearing takes its power (0),
    // which leaves it standing, so the column stays full down to row 0.
    sc().getNotFloor(0, 0)->destroyGameObject();
    settle();
    NotFloor& knight = place("Knight", 0, 0);
    knight.setPower(0);
    std::vector<Weak<NotFloor>> column0, column1;
    for (int y = 0; y < 3; ++y) {
        column0.emplace_back(sc().getNotFloor(0, y));
        column1.emplace_back(sc().getNotFloor(1, y));
    }

    nextTurn();
    for (int y = 0; y < 3; ++y) {
        ASSERT_TRUE(column0[static_cast<std::size_t>(y)]) << y;
        EXPECT_EQ(sc().getNotFloor(0, y), column0[static_cast<std::size_t>(y)].get()) << y;
    }
    EXPECT_FALSE(knight.IsThisDestroyed());
    // Beside it the bottom piece left, the column moved down and a new piece came in at the top.
    EXPECT_FALSE(column1[0]);
    EXPECT_EQ(sc().getNotFloor(1, 0), column1[1].get());
    EXPECT_EQ(sc().getNotFloor(1, 1), column1[2].get());
    ASSERT_NE(sc().getNotFloor(1, 2), nullptr);
    EXPECT_NE(sc().getNotFloor(1, 2), column1[2].get());
}

}  // namespace
}  // namespace cg::test
