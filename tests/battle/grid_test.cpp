/*
 * Builds battles from stage templates and checks the grid, its controllers and the battle root
 * around them. The early tests cover what starting a stage enters into the cells and how queries
 * and writes treat edges, empty cells and occupied cells. The later ones save state into an
 * Archive, spoil the live values and restore, so that a correct result has to come from the
 * record. Saving, scene changes and snapshot reading go through BattleHooks, which the tests
 * replace with lambdas that count or note the call.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/battle_hooks.h"
#include "battle/display/main_scene_ui.h"
#include "battle/events/touch_event.h"
#include "battle/floors_controller.h"
#include "battle/handbook.h"
#include "battle/instantiate_stage.h"
#include "battle/not_floors_controller.h"
#include "battle_scene.h"
#include "core/resource_loader.h"
#include "support/error_text.h"

namespace cg::test {
namespace {

using GridTest = BattleSceneTest;

TEST_F(GridTest, AFreshBattleBuildsTheStageAndItsAuthoredPiecesEnterTheGrid) {
    startBattle("Stage_Small");
    SceneController& s = sc();
    EXPECT_EQ(s.gameObject().parent(), &bc().gameObject());
    EXPECT_EQ(s.gameObject().name(), "Stage_Small");

    NotFloor* knight = s.getNotFloor(0, 0);
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->prefabName, "Knight");
    // The kind of a piece's location object tells where it is kept; for a piece entered in the
    // grid it is the battlefield one.
    EXPECT_TRUE(dynamic_cast<NotFloorInBattleField*>(knight->location()));
    EXPECT_EQ(s.getNotFloor(1, 2)->prefabName, "Slime");
    EXPECT_EQ(s.getNotFloor(2, 1)->prefabName, "Rock");
    // The hidden authored piece is destroyed, never entered.
    EXPECT_EQ(s.getNotFloor(2, 2), nullptr);
    frames(1);
    EXPECT_EQ(s.NotFloorCount(), 3);
    // Counted before the hidden piece went: 9 floors, 4 authored pieces.
    EXPECT_EQ(s.createdNotFloorCountStart, 5);

    // Floors took their cells and switched their colliders off under pieces.
    EXPECT_EQ(floorAt(2, 1).gridPosition, (Vec2i{2, 1}));
    EXPECT_FALSE(floorAt(0, 0).FloorCollider()->enabled());
    EXPECT_TRUE(floorAt(1, 0).FloorCollider()->enabled());

    EXPECT_TRUE(Handbook::contains("Knight"));
    EXPECT_TRUE(Handbook::contains("Slime"));
    // Names are unique within the battle.
    std::set<std::string> names;
    for (GameObject* child : s.NotFloorsParentTrans()->children()) names.insert(child->name());
    for (GameObject* child : s.FloorsParentTrans()->children()) names.insert(child->name());
    // Nine floors and the three surviving pieces make 12. Two equal names would fall together in
    // the set and lower the count.
    EXPECT_EQ(names.size(), 12u);
    // The HUD shows the energies.
    EXPECT_EQ(MainSceneUI::Single()->PutEnergyText()->text, "2");
    EXPECT_EQ(MainSceneUI::Single()->MoveEnergyText()->text, "3");
}

// The grid of pieces is one row taller than the grid of floors. Row 3 can hold a waiting piece
// while no floor exists there, so getNotFloor and getFloor answer differently for (1, 3).
TEST_F(GridTest, QueriesGiveNothingOutsideTheGridsAndReadTheWaitingRow) {
    startBattle("Stage_Small");
    SceneController& s = sc();
    NotFloor& waiting = place("Slime", 1, 3);
    EXPECT_EQ(s.getNotFloor(1, 3), &waiting);
    EXPECT_EQ(s.getFloor(1, 3), nullptr);
    // One cell past each edge: left, right, below, and above the waiting row.
    for (Vec2i cell : {Vec2i{-1, 0}, Vec2i{3, 0}, Vec2i{0, -1}, Vec2i{0, 4}}) {
        EXPECT_EQ(s.getNotFloor(cell), nullptr);
        EXPECT_EQ(s.getFloor(cell), nullptr);
    }
    EXPECT_EQ(s.getFloorColumn(1).size(), 3u);
    // A row keeps its empty cells as null, so the index equals the column. Callers have to check
    // each entry before using it.
    std::vector<NotFloor*> row = s.getNotFloorRow(0);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0]->prefabName, "Knight");
    EXPECT_EQ(row[1], nullptr);
    EXPECT_TRUE(s.isHaveGrid({2, 2}));
    EXPECT_FALSE(s.isHaveGrid({2, 3}));
    // The lookup by name covers pieces and floors alike, and an unknown name gives null.
    EXPECT_EQ(s.getByGameObjectName(row[0]->gameObject().name()), row[0]);
    EXPECT_EQ(s.getByGameObjectName(floorAt(1, 1).gameObject().name()), &floorAt(1, 1));
    EXPECT_EQ(s.getByGameObjectName("nobody"), nullptr);
    EXPECT_EQ(s.CurrentEnemyCount(), 2);
    EXPECT_EQ(s.CurrentEnemyRoleCount(), 2);
    // The waiting Slime was placed after the start, so it counts here and not among the pieces
    // created at the start.
    EXPECT_EQ(s.createdNotFloorCountAfter, 1);
}

TEST_F(GridTest, WritingASecondPieceIntoACellFailsAndNothingEmptiesIt) {
    startBattle("Stage_Empty");
    NotFloor& a = place("Slime", 1, 2);
    NotFloor& b = place("Rock", 0, 0);
    // An occupied cell refuses another piece with an error that names the coordinates. To replace
    // a piece, the cell has to be emptied first by writing null.
    EXPECT_EQ(errorOf([&] { NotFloorsController::setNotFloor(1, 2, &b); }), "NotFloor已存在-1--2");
    NotFloorsController::setNotFloor(1, 2, nullptr);
    EXPECT_EQ(sc().getNotFloor(1, 2), nullptr);
    NotFloorsController::setNotFloor(1, 2, &a);
    EXPECT_EQ(sc().getNotFloor(1, 2), &a);
}

TEST_F(GridTest, AGeneratedFloorTakesItsCellUnderFloors) {
    startBattle("Stage_Empty");
    // Frees the cell at once, so the generated floor below does not meet the authored one.
    engine->destroyImmediate(floorAt(1, 1).gameObject());
    EXPECT_EQ(sc().getFloor(1, 1), nullptr);
    GridObject& made = sc().generateGridObjectToGrid(1, 1, "Floor");
    EXPECT_EQ(sc().getFloor(1, 1), &made);
    EXPECT_EQ(made.gameObject().parent(), sc().FloorsParentTrans());
    EXPECT_EQ(made.Position(), (Vec2{1, 1}));
    frames(1);
    EXPECT_TRUE(made.IsReceivePut());
    EXPECT_FALSE(made.gameObject().find("SelectFrame")->activeSelf());
    // The function returns a reference and so has no null to report a missing template with; it
    // throws instead.
    EXPECT_THROW(sc().generateGridObjectToGrid(0, 0, "NoSuchTemplate"), GameError);
}

TEST_F(GridTest, SwitchingAColumnOffTwiceAddsOneIconAndOneEntry) {
    startBattle("Stage_Empty");
    FloorsController& fc = *FloorsController::single();
    EXPECT_EQ(fc.activeColumns, (std::vector<int>{0, 1, 2}));
    // The second call has to change nothing. Column 1 moves from the active list to the other one
    // once, and one icon object is made.
    fc.setColumnNoEnemyIcon(1);
    fc.setColumnNoEnemyIcon(1);
    EXPECT_EQ(fc.activeColumns, (std::vector<int>{0, 2}));
    EXPECT_EQ(fc.noEnemyIconColumns, (std::vector<int>{1}));
    GameObject* icons = sc().gameObject().findChild("ColumnMessageIcons");
    ASSERT_EQ(icons->childCount(), 1u);
    EXPECT_FLOAT_EQ(icons->child(0).position().y, 2.7f);
    EXPECT_EQ(fc.getArchive().get<std::vector<int>>("noEnemyIconColumns"), (std::vector<int>{1}));
}

// Starts the battle by hand instead of through startBattle, because the listeners have to be in
// place before the first frame, when the overlap is resolved. The map is chosen before the root is
// instantiated.
TEST_F(GridTest, OverlappingAuthoredPiecesTouchOnceAndTheSurvivorsShareOutTheCell) {
    BattleFieldController::SelectMap = ResourceLoader::getPrefabNoWarning("Stage_Overlap");
    GameObject& root = ResourceLoader::getPrefabNoWarning("BattleRoot")->instantiate(engine->activeScene());
    std::vector<TouchTypes> touches;
    record(EventEnums::TouchEvent,
           [&](EventData& d) { touches.push_back(static_cast<TouchEvent&>(d).TouchType); });
    record(EventEnums::AfterTouchEvent);
    (void)root;
    frames(1);
    settle();
    EXPECT_EQ(touches, (std::vector<TouchTypes>{TouchTypes::Other}));
    EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::TouchEvent}));  // no after-touch at the start
    NotFloor* onCell = sc().getNotFloor(1, 1);
    ASSERT_NE(onCell, nullptr);
    // Searches the whole 3 by 3 field, since the test does not fix which cells the survivors take.
    // For each piece found, its own grid position and its world position have to match the cell it
    // was found in.
    int inGrid = 0;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (NotFloor* p = sc().getNotFloor(x, y)) {
                ++inGrid;
                EXPECT_EQ(p->gridPosition, (Vec2i{x, y}));
                EXPECT_EQ(p->Position(), Vec2(Vec2i{x, y}));
            }
    // Two pieces remain and both have a cell, so neither was left outside the grid by the overlap.
    EXPECT_EQ(inGrid, 2);
}

TEST_F(GridTest, ARootWithoutAStageAndNoSnapshotMakesTheChosenStage) {
    startBattle("Stage_Empty");
    EXPECT_EQ(sc().prefabName, "Stage_Empty");
    int first = bc().getAndAddObjectOrder();
    int second = bc().getAndAddObjectOrder();
    EXPECT_EQ(second, first + 1);
}

TEST_F(GridTest, ObjectOrderContinuesFromARestoredRecord) {
    startBattle("Stage_Empty");
    Archive saved = bc().getArchive();
    int next = bc().objectOrder;
    // Spoils the counter so that the expected number can come from the record alone.
    bc().objectOrder = 0;
    bc().initializeByArchive(saved);
    // The counter gives its present value and then advances. This call takes next, so the piece
    // placed afterwards is named with next + 1.
    EXPECT_EQ(bc().getAndAddObjectOrder(), next);
    NotFloor& later = place("Slime", 0, 0);
    EXPECT_EQ(later.gameObject().name(), "Slime" + std::to_string(next + 1));
}

TEST_F(GridTest, TheRootMakesOwnedBlessingsAndSavesBlessingsAndRelicsByTemplateName) {
    // The hooks and the start relic are set before startBattle because the root reads them while
    // it starts. Each pair is a template name and a count, so this one makes two LuckyCoin
    // objects.
    BattleHooks::ownedForeverBlessings = [] {
        return std::vector<std::pair<std::string, int>>{{"LuckyCoin", 2}};
    };
    std::vector<std::string> relics;
    BattleHooks::addStartRelic = [&](const std::string& name) { relics.push_back(name); };
    BattleFieldController::StartRelicPrefabName = "OldMap";
    startBattle("Stage_Empty");
    EXPECT_EQ(relics, (std::vector<std::string>{"OldMap"}));
    EXPECT_EQ(bc().ForeverBlessingsTrans()->childCount(), 2u);
    // The replaced hook notes the relic's name without creating anything, so the test puts one
    // relic under the holder itself to have something to save.
    ResourceLoader::getPrefabNoWarning("OldMap")->instantiate(*bc().RelicsTrans());
    bc().setCopperCoin(42);
    Archive saved = bc().getArchive();
    // A blessing owned twice is saved as its name twice, not as a name with a count.
    EXPECT_EQ(saved.get<std::vector<std::string>>("blessingPrefabNames"),
              (std::vector<std::string>{"LuckyCoin", "LuckyCoin"}));
    EXPECT_EQ(saved.get<std::vector<std::string>>("relicPrefabNames"), (std::vector<std::string>{"OldMap"}));
    EXPECT_EQ(saved.get<int>("copperCoin"), 42);

    // Both holders are emptied first, so the counts after the restore show what the record makes
    // and nothing left over.
    for (GameObject* holder : {bc().ForeverBlessingsTrans(), bc().RelicsTrans()})
        for (GameObject* child : holder->children()) engine->destroyImmediate(*child);
    bc().initializeByArchive(saved);
    EXPECT_EQ(bc().ForeverBlessingsTrans()->childCount(), 2u);
    EXPECT_EQ(bc().RelicsTrans()->childCount(), 1u);
    EXPECT_EQ(bc().CopperCoin(), 42);
}

TEST_F(GridTest, TheStageRecordCarriesItsControllersAndRestoresThemInOrder) {
    startBattle("Stage_Empty");
    FloorsController::single()->setColumnNoEnemyIcon(2);
    // Counted twice so that a restored 2 cannot be mistaken for a mere mark that the template was
    // seen.
    NotFloorsController::single()->createCountFromTopAddOne("Slime");
    NotFloorsController::single()->createCountFromTopAddOne("Slime");
    sc().turnCount = 4;
    Archive saved = sc().getArchive();
    EXPECT_EQ(saved.get<std::string>("battlePhase"), "Continue");
    EXPECT_EQ(saved.get<int>("turnCount"), 4);
    EXPECT_NE(saved.find("FloorsController"), nullptr);
    EXPECT_NE(saved.find("NotFloorsController"), nullptr);

    // Each live value is overwritten before the restore. Column 2 is put back among the active
    // ones, so the restore has to take it out again as well as list it as switched off.
    FloorsController::single()->activeColumns = {0, 1, 2};
    FloorsController::single()->noEnemyIconColumns.clear();
    NotFloorsController::single()->notFloorsFromTopCreateCount.clear();
    sc().turnCount = 0;
    sc().initializeByArchive(saved);
    EXPECT_EQ(sc().turnCount, 4);
    EXPECT_EQ(FloorsController::single()->noEnemyIconColumns, (std::vector<int>{2}));
    EXPECT_EQ(FloorsController::single()->activeColumns, (std::vector<int>{0, 1}));
    EXPECT_EQ(NotFloorsController::single()->getNotFloorCreateCount("Slime"), 2);
    EXPECT_EQ(NotFloorsController::single()->getNotFloorCreateCountThisWave("Slime"), 2);
    // A template that was never counted reads as 0.
    EXPECT_EQ(NotFloorsController::single()->getNotFloorCreateCount("Rock"), 0);
}

TEST_F(GridTest, RestartReplaysTheBattleFromItsFirstTurnSnapshot) {
    startBattle("Stage_Empty");
    int reloads = 0;
    BattleHooks::reloadBattleScene = [&] { ++reloads; };
    // Restart loads nothing itself: it leaves the root template and the snapshot path in static
    // fields and calls the reload hook. The next scene start is what reads them.
    bc().Restart();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(InstantiateStage::StagePrefab, ResourceLoader::getPrefabNoWarning("BattleRoot"));
    ASSERT_TRUE(BattleFieldController::ReloadFilePath);
    EXPECT_TRUE(BattleFieldController::ReloadFilePath->ends_with("Battlefield_FirstTurn.txt"));
    // The field is static and would outlast this test, so it is cleared for the ones that follow.
    InstantiateStage::StagePrefab = nullptr;
}

TEST_F(GridTest, AFailedRestoreRemovesTheSnapshotAndReturnsToTheStart) {
    // A set path makes the root restore instead of building the chosen stage. The file need not
    // exist, because the replaced hook throws before anything is read.
    BattleFieldController::ReloadFilePath = "/nonexistent/Battlefield.txt";
    std::string shown;
    BattleHooks::forceReturnToStart = [&](const std::string& m) { shown = m; };
    BattleHooks::restoreSnapshot = [](BattleFieldController&, const std::string&) {
        throw GameError("broken snapshot");
    };
    ResourceLoader::getPrefabNoWarning("BattleRoot")->instantiate(engine->activeScene());
    // The root catches the GameError itself: it does not reach the test, the player gets a message
    // through the hook, and no stage controller is left.
    frames(1);
    EXPECT_EQ(shown, "因未知原因,存档无法读取");
    EXPECT_EQ(SceneController::SC(), nullptr);
}

TEST_F(GridTest, LeavingSavesTheSnapshotOnlyWhileTheBattleMayBeContinued) {
    startBattle("Stage_Empty");
    int saves = 0;
    BattleHooks::saveBattlefieldArchiveToFile = [&] { ++saves; };
    // Replaced by an empty function so that leaving does not end the scene and the same battle can
    // serve all four rows.
    BattleHooks::gotoStartScene = [] {};
    struct Case {
        BattlePhases phase;
        bool cannotSave;
        bool saved;
    };
    // Saving needs both conditions: the phase is Continue and isCannotSave is false. The last row
    // has the right phase and is still not saved.
    for (Case c : {Case{BattlePhases::Continue, false, true}, Case{BattlePhases::Fail, false, false},
                   Case{BattlePhases::Win, false, false}, Case{BattlePhases::Continue, true, false}}) {
        sc().battlePhase = c.phase;
        sc().isCannotSave = c.cannotSave;
        saves = 0;
        bc().SaveAndGoToMainMenu();
        EXPECT_EQ(saves, c.saved ? 1 : 0) << static_cast<int>(c.phase) << c.cannotSave;
    }
}

}  // namespace
}  // namespace cg::test
