/*
 * Checks how pieces take, leave and share out the cells of the grid, and finally how the catalogue
 * groups piece templates. A typical movement test places pieces, starts a move, calls settle so
 * that its tasks can finish, and then reads the grid back. Event callbacks set up through record
 * also fill a shared list, whose order shows the sequence of a move or a touch. Cells are read
 * from the scene itself, so a piece left in two places or in none is noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/events/grid_move_event.h"
#include "battle/events/touch_event.h"
#include "battle/floors_controller.h"
#include "battle/not_floors_controller.h"
#include "battle/piece_catalogue.h"
#include "battle_scene.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "platform/engine.h"

namespace cg::test {
namespace {

class MovementTest : public BattleSceneTest {
  protected:
    // Runs before each test body, so the scene and its floors exist when the first piece is
    // placed.
    MovementTest() { startBattle("Stage_Empty"); }
    // Every grid cell holding `piece`.
    std::vector<Vec2i> cellsOf(const NotFloor* piece) {
        std::vector<Vec2i> out;
        // Goes one row past the 0 to 2 that the tests fill, so a piece held there shows up too. An
        // empty result means the piece is off the grid, and two entries that it is held twice.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y <= 3; ++y)
                if (sc().getNotFloor(x, y) == piece) out.push_back({x, y});
        return out;
    }
};

// BeforeGridMove sees the piece still in its old cell. By the time moveToFloor returns, the piece
// is in no cell at all, and OnGridMove comes once the target holds it. Code running during a move
// must therefore not expect to find the piece on the grid.
TEST_F(MovementTest, AMoveLeavesTheCellAtOnceAndEntersTheTargetOnArrival) {
    NotFloor& knight = place("Knight", 0, 0);
    NotFloor* seenBefore = nullptr;
    NotFloor* seenAfter = nullptr;
    record(EventEnums::BeforeGridMove, [&](EventData&) { seenBefore = sc().getNotFloor(0, 0); });
    record(EventEnums::OnGridMove, [&](EventData& d) {
        seenAfter = sc().getNotFloor(2, 1);
        EXPECT_EQ(static_cast<GridMoveEvent&>(d).From, (Vec2i{0, 0}));
    });
    int entries = 0, exits = 0;
    // Only the addresses are used, to give the two calculaters different keys; the values are
    // never read.
    static const char a = 0, b = 0;
    sc().addCalculater(EventEnums::OnLogicEnter, 0, Calculater(nullptr, &a, [&](EventData&) { ++entries; }));
    sc().addCalculater(EventEnums::OnLogicLeave, 0, Calculater(nullptr, &b, [&](EventData&) { ++exits; }));
    TaskHandle move = knight.moveToFloor(2, 1, true);
    EXPECT_EQ(seenBefore, &knight);
    EXPECT_TRUE(cellsOf(&knight).empty());
    // The floor left behind has its collider on before the piece has even arrived.
    EXPECT_TRUE(floorAt(0, 0).FloorCollider()->enabled());
    settle();
    EXPECT_TRUE(move.done());
    EXPECT_EQ(seenAfter, &knight);
    EXPECT_EQ(cellsOf(&knight), (std::vector<Vec2i>{{2, 1}}));
    EXPECT_EQ(knight.Position(), (Vec2{2, 1}));
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::BeforeGridMove, EventEnums::OnGridMove}));
}

// Destroying a piece frees its cell without waiting for a frame, and a later move request gives
// back a task that is already done, so callers can wait on it without a special case.
TEST_F(MovementTest, ADestroyedPieceDoesNotMoveAndFreesItsCell) {
    NotFloor& knight = place("Knight", 0, 0);
    knight.destroyGameObject();
    EXPECT_TRUE(cellsOf(&knight).empty());
    EXPECT_TRUE(knight.moveToFloor(1, 1, true).done());
}

TEST_F(MovementTest, ACardOnAnEmptyFloorEntersWithoutATouch) {
    NotFloor& c = card("Knight", 1);
    // Recorded to prove its absence: the list compared below would contain it if a touch were
    // raised.
    record(EventEnums::TouchEvent);
    record(EventEnums::OnEnterBattleField);
    c.startTask(c.moveAndEnterFloor(&floorAt(1, 2), TouchTypes::PutTouch));
    settle();
    EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::OnEnterBattleField}));
    EXPECT_EQ(cellsOf(&c), (std::vector<Vec2i>{{1, 2}}));
    EXPECT_TRUE(c.IsInBattleField());
    EXPECT_TRUE(dynamic_cast<NotFloorInBattleField*>(c.location()));
}

// The touch is raised first, then the card enters, and AfterTouchEvent closes the sequence. The
// old piece has to leave (1,1) for the card to be held there.
TEST_F(MovementTest, ACardOnAnOccupiedFloorTouchesAndPushesTheOldPieceToTheNearestVacantFloor) {
    // Around (1,1): ring 1 is (1,2) (1,0) (0,1) (2,1); leave only (2,1) free.
    for (Vec2i cell : {Vec2i{1, 2}, Vec2i{1, 0}, Vec2i{0, 1}}) place("Rock", cell.x, cell.y);
    NotFloor& old = place("Slime", 1, 1);
    NotFloor& c = card("Knight", 1);
    std::vector<TouchTypes> kinds;
    record(EventEnums::TouchEvent,
           [&](EventData& d) { kinds.push_back(static_cast<TouchEvent&>(d).TouchType); });
    record(EventEnums::OnEnterBattleField);
    record(EventEnums::AfterTouchEvent);
    c.startTask(c.moveAndEnterFloor(&floorAt(1, 1), TouchTypes::PutTouch));
    settle();
    EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::TouchEvent, EventEnums::OnEnterBattleField,
                                               EventEnums::AfterTouchEvent}));
    EXPECT_EQ(kinds, (std::vector<TouchTypes>{TouchTypes::PutTouch}));
    EXPECT_EQ(cellsOf(&c), (std::vector<Vec2i>{{1, 1}}));
    // Moved once, to the one vacant neighbour, and held by the grid there only.
    EXPECT_EQ(cellsOf(&old), (std::vector<Vec2i>{{2, 1}}));
    EXPECT_EQ(old.Position(), (Vec2{2, 1}));
}

// Eight Rocks and the Slime fill all nine cells, so the pushed piece has nowhere to go. It is
// destroyed and the card still gets its floor.
TEST_F(MovementTest, WithNoVacantFloorThePushedPieceIsDestroyed) {
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (x != 1 || y != 1) place("Rock", x, y);
    NotFloor& old = place("Slime", 1, 1);
    // Becomes null when the piece is destroyed, so the outcome can be checked without touching the
    // dangling reference.
    Weak<NotFloor> ref = &old;
    NotFloor& c = card("Knight", 1);
    c.startTask(c.moveAndEnterFloor(&floorAt(1, 1), TouchTypes::PutTouch));
    settle();
    EXPECT_FALSE(ref);
    EXPECT_EQ(cellsOf(&c), (std::vector<Vec2i>{{1, 1}}));
}

// Destroying the card inside its own touch must not push the old piece away, yet AfterTouchEvent
// is still raised, so listeners waiting for the end of a touch get it.
TEST_F(MovementTest, ACardDestroyedByItsTouchLeavesTheFloorToItsPiece) {
    NotFloor& old = place("Slime", 1, 1);
    NotFloor& c = card("Knight", 1);
    Weak<NotFloor> ref = &c;
    record(EventEnums::TouchEvent,
           [&](EventData& d) { static_cast<TouchEvent&>(d).Toucher1->destroyGameObject(); });
    record(EventEnums::AfterTouchEvent);
    c.startTask(c.moveAndEnterFloor(&floorAt(1, 1), TouchTypes::PutTouch));
    settle();
    EXPECT_FALSE(ref);
    EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::TouchEvent, EventEnums::AfterTouchEvent}));
    EXPECT_EQ(cellsOf(&old), (std::vector<Vec2i>{{1, 1}}));
}

// Rocks fill every cell but (2,2), where the Air stands, so it is the one floor a search can
// return. The piece from (2,1) moves there and the Air is destroyed, not pushed on.
TEST_F(MovementTest, AirCountsAsVacantAndIsRemovedWhenAPieceMovesOntoIt) {
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (x != 2 || y != 2) place("Rock", x, y);
    NotFloor& air = place("Air", 2, 2);
    Weak<NotFloor> airRef = &air;
    EXPECT_TRUE(floorAt(2, 2).IsVacant());
    std::vector<Floor*> free = floorAt(0, 0).randomGetAroundVacantFloors(1, 99);
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0], &floorAt(2, 2));
    NotFloor& mover = *sc().getNotFloor(2, 1);
    mover.randomMoveToAnotherVacantFloor(99);
    settle();
    EXPECT_FALSE(airRef);
    EXPECT_EQ(cellsOf(&mover), (std::vector<Vec2i>{{2, 2}}));
    // Empties (2,2) again so that Rocks can fill both it and (2,1). With no Air and no gap left,
    // the search must come back empty.
    Engine::get().destroyImmediate(mover.gameObject());
    place("Rock", 2, 2);
    place("Rock", 2, 1);
    EXPECT_TRUE(floorAt(1, 1).randomGetAroundVacantFloors(1, 99).empty());
}

// A move arrives only on a cell no other piece holds: the callers make room first, and a
// conflict is an error naming both pieces that leaves the holder where it is.
TEST_F(MovementTest, AMoveNeverOverwritesAHeldCell) {
    // Runs once with no travel time and once with a short one, because the target has to be found
    // occupied in both cases.
    for (float time : {0.0f, 0.2f}) {
        NotFloor& knight = place("Knight", 0, 0);
        NotFloor& rock = place("Rock", 1, 0);
        // Without this, the message from the first round would satisfy the check in the second.
        logs.clear();
        (void)knight.moveToFloor(Vec2i{1, 0}, time, false);
        settle();
        EXPECT_EQ(cellsOf(&rock), (std::vector<Vec2i>{{1, 0}})) << time;
        EXPECT_TRUE(logs.contains(log::Level::Error, "moveToFloor: " + knight.gameObject().name() +
                                                         " cannot enter (1, 0): " + rock.gameObject().name() +
                                                         " stands there"))
            << time;
        // Both pieces go at once, so the next round can place new ones in the same cells.
        Engine::get().destroyImmediate(knight.gameObject());
        Engine::get().destroyImmediate(rock.gameObject());
    }
}

// The Air a card lands on makes room for it on the nearest vacant floor; an Air standing there
// goes, so no Air is left behind off the grid.
TEST_F(MovementTest, TheAirACardLandsOnMovesAndTheAirAtItsNewFloorGoes) {
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) place(x == 2 && y == 1 ? "Air" : "Rock", x, y);
    Engine::get().destroyImmediate(sc().getNotFloor(1, 1)->gameObject());
    NotFloor& landedOn = place("Air", 1, 1);
    Weak<NotFloor> inTheWay = sc().getNotFloor(2, 1);
    NotFloor& c = card("Knight", 1);
    c.startTask(c.moveAndEnterFloor(&floorAt(1, 1), TouchTypes::PutTouch));
    settle();
    EXPECT_EQ(cellsOf(&c), (std::vector<Vec2i>{{1, 1}}));
    EXPECT_EQ(cellsOf(&landedOn), (std::vector<Vec2i>{{2, 1}}));
    // Accepts an object that is already gone as well as one only marked as destroyed; the null
    // test comes first so that the second half never follows an empty reference.
    EXPECT_TRUE(!inTheWay || inTheWay->IsThisDestroyed());
    EXPECT_TRUE(NotFloorsController::strays().empty());
}

// The index is the distance in steps, so a range of 2 gives three lists, 0 to 2. The centre is not
// offered even though it is free. Ring 1 loses (1,2) to the Rock and keeps three floors, and ring
// 2 is the four corners, each two steps away. A range of 0 still gives one list.
TEST_F(MovementTest, VacantRingsAroundAFloor) {
    place("Rock", 1, 2);
    auto rings = floorAt(1, 1).getAroundVacantFloors(2);
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_TRUE(rings[0].empty());
    EXPECT_EQ(rings[1], (std::vector<Floor*>{&floorAt(2, 1), &floorAt(1, 0), &floorAt(0, 1)}));
    EXPECT_EQ(rings[2].size(), 4u);
    EXPECT_EQ(floorAt(1, 1).getAroundVacantFloors(0).size(), 1u);
}

// Covers both ways of creating a piece. The direct one is on the grid when the call returns and
// has no location yet; the other is a task that needs settle and raises OnEnterBattleField. Each
// adds one to the count, hence before + 2.
TEST_F(MovementTest, NewPiecesEnterTheGridAndAreCounted) {
    const NotFloor* prototype = ResourceLoader::getPrefabNoWarning("Slime")->component<NotFloor>();
    int before = sc().createdNotFloorCountAfter;
    NotFloor& direct = prototype->instantiateToGrid({0, 2}, 2, true);
    EXPECT_EQ(cellsOf(&direct), (std::vector<Vec2i>{{0, 2}}));
    EXPECT_EQ(direct.UseTimes(), 2);
    EXPECT_EQ(direct.location(), nullptr);
    // Recording starts after the direct creation, so the single event expected below belongs to
    // the second piece.
    record(EventEnums::OnEnterBattleField);
    GameController::GC()->startTask(prototype->instantiateAndMoveToGrid(Vec2{1, 5}, 1, &floorAt(1, 0)));
    settle();
    EXPECT_NE(sc().getNotFloor(1, 0), nullptr);
    EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::OnEnterBattleField}));
    EXPECT_EQ(sc().createdNotFloorCountAfter, before + 2);
}

// Costs are counted in cells from (0,0): the piece's own floor shows nothing, the occupied (1,0)
// cannot be entered, and (0,2) is two cells away and shows "-2".
TEST_F(MovementTest, TheCostDisplayOfAMove) {
    NotFloor& knight = place("Knight", 0, 0);
    place("Rock", 1, 0);
    frames(1);
    FloorsController::single()->showAllMoveEnergyCostIcon(knight);
    // activeSelf tells only an object's own flag, so the icon and the parent that holds it are
    // both checked.
    auto shown = [](Floor& f, const char* icon) {
        GameObject* o = f.EnergyCostTrans()->find(icon);
        return f.EnergyCostTrans()->activeSelf() && o->activeSelf();
    };
    EXPECT_FALSE(floorAt(0, 0).EnergyCostTrans()->activeSelf());
    EXPECT_TRUE(shown(floorAt(1, 0), "CannotMove"));
    EXPECT_TRUE(shown(floorAt(0, 2), "EnergyCost/CostManyMoveEnergy"));
    EXPECT_EQ(floorAt(0, 2).MoveEnergyCostText()->text, "-2");
    EXPECT_TRUE(shown(floorAt(2, 2), "CannotMove"));  // 4 cells, 3 move energy
    FloorsController::single()->closeAllMoveEnergyCostIcon();
    EXPECT_FALSE(floorAt(0, 2).EnergyCostTrans()->activeSelf());
}

using PieceCatalogueTest = BattleSceneTest;

// The lists narrow step by step: all templates include Air and Rock, the cards leave those out,
// and the level-one groups also drop Knight_Lv2.
TEST_F(PieceCatalogueTest, GroupsTheTemplatesByCampAndRarity) {
    // Sorted, so the checks do not depend on the order in which the catalogue holds its templates.
    auto names = [](const PieceCatalogue::List& list) {
        std::vector<std::string> out;
        for (const Template* t : list) out.push_back(t->name());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(PieceCatalogue::AllNotFloorsCopy()),
              (std::vector<std::string>{"Air", "Knight", "Knight_Lv2", "Mage", "OldKnight", "Rock", "Slime",
                                        "Squire", "Wall"}));
    EXPECT_EQ(names(PieceCatalogue::AllCardsCopy()),
              (std::vector<std::string>{"Knight", "Knight_Lv2", "Mage", "OldKnight", "Squire"}));
    auto level1 = PieceCatalogue::Rarity_Level1CardsDicCopy();
    EXPECT_EQ(names(level1[1]), (std::vector<std::string>{"Knight", "Mage"}));
    EXPECT_EQ(names(level1[2]), (std::vector<std::string>{"Squire"}));
    auto enemies = PieceCatalogue::RarityEnemiesDicCopy();
    EXPECT_EQ(names(enemies[1]), (std::vector<std::string>{"Slime"}));
    EXPECT_EQ(names(enemies[3]), (std::vector<std::string>{"Wall"}));
    // Uses count because indexing a missing rarity would insert an empty list instead of showing
    // that it is absent.
    EXPECT_EQ(enemies.count(2), 0u);  // the switched-off ghost
}

}  // namespace
}  // namespace cg::test
