// Drag and click input on pieces and hand cards, and the floor click, through the engine's
// pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/display/player_hinter.h"
#include "battle/events/put_card_event.h"
#include "battle/floors_controller.h"
#include "battle/hand/cards_panel.h"
#include "battle/input/board_points.h"
#include "battle/input/not_floor_drag.h"
#include "events/game_controller.h"
#include "platform/sound_player.h"
#include "pointer_gestures.h"

namespace cg::test {
namespace {

using Labels = std::vector<std::string>;

// Each test starts with the hand stage running and its slots built from an empty deck. Hints shown
// during that setup are thrown away, so a test that reads the hints sees only what its own
// gestures caused.
class DragInputTest : public PointerGestureTest {
  protected:
    DragInputTest() {
        startBattle("Stage_Hand");
        buildSlots();
        PlayerHinter::takeShownHints();
    }
    NotFloor& onGrid(const std::string& prefab, int x, int y) {
        // The extra frame lets the new piece start before a pointer gesture reaches it.
        NotFloor& piece = place(prefab, x, y);
        frames(1);
        return piece;
    }
    static std::string layerOf(NotFloor& piece) { return piece.Appearance()->sortingLayerName; }
    static bool frameOpen(Floor& floor) { return floor.SelectFrameTrans()->activeSelf(); }
    static bool costShown(Floor& floor) { return floor.EnergyCostTrans()->activeSelf(); }
};

TEST_F(DragInputTest, AHandCardDraggedOntoAFloorIsPutFromItsSlot) {
    // Dragging a card from the hand is allowed only while something supports it; the next test
    // leaves this out and gets a hint instead.
    sc().setDragPutSupporterCount(1);
    NotFloor& card = toSlot("Knight", 1);
    ASSERT_EQ(card.Position(), (Vec2{1, -2}));
    // The starting values differ from the expected ones, so an event that never arrives fails the
    // checks further down.
    PutCardTypes type = PutCardTypes::Auto;
    int moveCost = -1;
    record(EventEnums::BeforePutCard, [&](EventData& d) {
        type = static_cast<PutCardEvent&>(d).PutCardType;
        moveCost = static_cast<PutCardEvent&>(d).MoveEnergyCost;
    });

    // Half-way, the card follows the pointer on top and the hand's put costs are on show.
    PointerInput& pointer = engine->pointer();
    // The pointer travels (2, 3) in all. Added to the slot position (1, -2) this gives (3, 1),
    // which is also the cell that (3.2, 0.9) rounds to. The stop in between, (2.2, -0.1), lies
    // over cell (2, 0), whose frame must have closed again by the later check.
    pointer.press({1.2f, -2.1f});
    frames(1);
    pointer.move({2.2f, -0.1f});
    frames(1);
    pointer.move({3.2f, 0.9f});
    frames(1);
    EXPECT_EQ(card.Position(), (Vec2{3, 1}));
    EXPECT_EQ(layerOf(card), "Top");
    EXPECT_EQ(sc().dragging.get(), &card);
    EXPECT_TRUE(frameOpen(floorAt(3, 1)));
    EXPECT_FALSE(frameOpen(floorAt(2, 0))) << "the frame follows the pointer";
    EXPECT_TRUE(costShown(floorAt(0, 0)));
    pointer.release({3.2f, 0.9f});
    settle();

    EXPECT_EQ(type, PutCardTypes::Drag);
    // From slot 1 to column 3 is 3 - 1 = 2; the rows between hand and floor add nothing.
    EXPECT_EQ(moveCost, 2) << "the column distance from the card's slot";
    EXPECT_EQ(sc().getNotFloor(3, 1), &card);
    EXPECT_EQ(card.Position(), (Vec2{3, 1}));
    EXPECT_EQ(hand().getCard(1), nullptr);
    EXPECT_EQ(layerOf(card), "NotFloor");
    // What the drag switched on must be undone after the drop: the dragging reference, the frame
    // and the costs on the floors.
    EXPECT_EQ(sc().dragging.get(), nullptr);
    EXPECT_FALSE(frameOpen(floorAt(3, 1)));
    EXPECT_FALSE(costShown(floorAt(0, 0)));
    EXPECT_TRUE(logs.contains(log::Level::Info, "玩家放置"));
}

TEST_F(DragInputTest, DraggingAHandCardWithoutDragPutShowsTheHintOnceAndReturnsIt) {
    NotFloor& card = toSlot("Knight", 2);
    label({EventEnums::BeforePutCard, EventEnums::OnPutCard});
    gesture({2, -2}, {2, 1}, 6);
    // The list must hold exactly one entry, so a refusal that repeats its hint on later pointer
    // moves fails here.
    EXPECT_EQ(PlayerHinter::takeShownHints(),
              (std::vector<std::string>{"通常不能拖动放置,请直接点击场上格子放置"}));
    EXPECT_TRUE(labels.empty());
    EXPECT_EQ(hand().getCard(2), &card);
    EXPECT_EQ(card.Position(), (Vec2{2, -2}));
    EXPECT_EQ(layerOf(card), "NotFloor");
    // The stage's put energy is still whole, since the refused card was never paid for.
    EXPECT_EQ(sc().PutEnergy(), 2);
    // Back in its slot, the card left the floor under the pointer: the drop only warns.
    EXPECT_TRUE(logs.contains(log::Level::Warning, "OnDrop"));
}

TEST_F(DragInputTest, AMoveByDragExchangesOntoTheFloorUnderThePointer) {
    NotFloor& knight = onGrid("Knight", 0, 0);
    auto& drag = makeObject("DragSound").addBehaviour<SoundPlayer>();
    drag.clip.name = "drag";
    knight.DragComp()->dragSound = &drag;
    GameObject& landing = makeObject("Landing");
    landing.addBehaviour<SoundPlayer>().clip.name = "land";
    hand().cardFallToGroundAudio = &landing;
    // Empties the list of played sounds, so that only those of this gesture are compared below.
    SoundPlayer::takePlayed();
    // TouchEvent and ClickEvent are listened to although neither is expected: the exact comparison
    // below then proves that a move to an empty cell announces no touch and no click.
    label({EventEnums::OnManualExchange, EventEnums::TouchEvent, EventEnums::BeforeGridMove,
           EventEnums::OnGridMove, EventEnums::ClickEvent});

    PointerInput& pointer = engine->pointer();
    pointer.press({0.1f, 0.2f});
    frames(1);
    pointer.move({1.1f, 0.7f});
    frames(1);
    // Every floor shows what the move would cost, the piece's own floor nothing.
    EXPECT_FALSE(costShown(floorAt(0, 0)));
    // From (0, 0) to (2, 1) is two columns and one row, so 2 + 1 = 3, shown as a deduction.
    EXPECT_EQ(floorAt(2, 1).MoveEnergyCostText()->text, "-3");
    EXPECT_TRUE(frameOpen(floorAt(1, 1))) << "the floor under the pointer";
    pointer.move({2.1f, 1.2f});
    frames(1);
    pointer.release({2.1f, 1.2f});
    settle();

    EXPECT_EQ(labels, (Labels{"OnManualExchange", "BeforeGridMove Knight", "OnGridMove Knight"}));
    EXPECT_EQ(sc().getNotFloor(2, 1), &knight);
    EXPECT_EQ(sc().getNotFloor(0, 0), nullptr);
    EXPECT_EQ(knight.Position(), (Vec2{2, 1}));
    // The move cost 3 of the 3 move energy the stage starts with.
    EXPECT_EQ(sc().MoveEnergy(), 0);
    EXPECT_EQ(layerOf(knight), "NotFloor");
    EXPECT_FALSE(frameOpen(floorAt(2, 1)));
    std::vector<std::string> played;
    for (const auto& p : SoundPlayer::takePlayed()) played.push_back(p.clip);
    EXPECT_EQ(played, (std::vector<std::string>{"drag", "land"}));
    EXPECT_TRUE(logs.contains(log::Level::Info, "玩家移动"));
}

TEST_F(DragInputTest, SmallMovesStayAClickThatLeavesThePieceOnItsCell) {
    NotFloor& knight = onGrid("Knight", 1, 1);
    label({EventEnums::ClickEvent, EventEnums::OnManualExchange});
    // Moves of up to 0.1 units keep the gesture a click; a little more is a drag onto the piece's
    // own floor, which only snaps it back.
    struct Case {
        float move;
        Labels expected;
    };
    const std::vector<Case> cases = {
        {0, {"ClickEvent Knight"}},
        {0.06f, {"ClickEvent Knight"}},
        {0.1f, {"ClickEvent Knight"}},
        {0.15f, {"OnManualExchange"}},
    };
    // The cases share one piece, which works because each must leave it on (1, 1) with its move
    // energy unspent; the checks in the loop guard that for the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        labels.clear();
        // Even the longest move ends at x = 1.15, which still rounds to column 1, so the drag is
        // dropped on the piece's own floor and costs nothing.
        gesture({1, 1}, {1 + c.move, 1}, 2);
        EXPECT_EQ(labels, c.expected);
        EXPECT_EQ(knight.Position(), (Vec2{1, 1}));
        EXPECT_EQ(sc().getNotFloor(1, 1), &knight);
        EXPECT_EQ(sc().MoveEnergy(), 3);
        EXPECT_TRUE(GameController::GC()->IsAllowPlayerControl());
    }
    // A piece that refuses clicks announces none.
    knight.ClickResistorCount = 1;
    labels.clear();
    click({1, 1});
    EXPECT_TRUE(labels.empty());
}

TEST_F(DragInputTest, AGesturePressedWhileControlIsRefusedIsIgnoredWhole) {
    NotFloor& knight = onGrid("Knight", 0, 0);
    label({EventEnums::OnManualExchange, EventEnums::ClickEvent});
    PointerInput& pointer = engine->pointer();
    // Control is refused only during the press and is free again before the pointer moves. The
    // move and the release can therefore be ignored only because of what was decided at the press.
    GameController::GC()->resistPlayerControl("put");
    pointer.press({0, 0});
    frames(1);
    GameController::GC()->cancelResistPlayerControl("put");
    pointer.move({1, 1});
    frames(1);
    EXPECT_EQ(knight.Position(), (Vec2{0, 0}));
    EXPECT_EQ(sc().dragging.get(), nullptr);
    pointer.release({1, 1});
    settle();
    EXPECT_TRUE(labels.empty());
    EXPECT_EQ(sc().getNotFloor(0, 0), &knight);
    EXPECT_TRUE(logs.contains(log::Level::Info, "不可操控"));
}

TEST_F(DragInputTest, ThePointersCellRoundsHalvesToTheEvenCell) {
    struct Case {
        Vec2 world;
        Vec2i cell;
    };
    // Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, 3.5 gives 4 and -0.5
    // gives 0. Rounding halves upwards would put the first point in cell (1, 1).
    for (const Case& c : std::vector<Case>{{{0.5f, 0.5f}, {0, 0}},
                                           {{1.5f, 2.5f}, {2, 2}},
                                           {{-0.5f, 3.5f}, {0, 4}},
                                           {{2.49f, 0.51f}, {2, 1}}})
        EXPECT_EQ(BoardPoints::cellAt(c.world), c.cell) << c.world.x << ", " << c.world.y;
    // None of these values fits an integer cell, and converting them directly is undefined in C++,
    // so the lookup must answer with no floor.
    for (float junk : {std::nanf(""), 1e30f, -std::numeric_limits<float>::infinity()})
        EXPECT_EQ(BoardPoints::floorAt({junk, 0}), nullptr) << junk;

    // Released at (3.5, 0.5) the piece goes to cell (4, 0); at (2.5, 1.5) the cell (2, 2) lies
    // outside the two rows and the piece returns to where it was pressed.
    NotFloor& knight = onGrid("Knight", 2, 0);
    gesture({2, 0}, {3.5f, 0.5f});
    EXPECT_EQ(sc().getNotFloor(4, 0), &knight);
    gesture({4, 0}, {2.5f, 1.5f});
    EXPECT_EQ(knight.Position(), (Vec2{4, 0}));
    EXPECT_EQ(sc().getNotFloor(4, 0), &knight);
    // The first drag crossed two columns and left 3 - 2 = 1; the rejected drop took nothing more.
    EXPECT_EQ(sc().MoveEnergy(), 1);
}

TEST_F(DragInputTest, APieceDestroyedWhileDraggedTakesItsDisplaysAlong) {
    NotFloor& knight = onGrid("Knight", 0, 0);
    PointerInput& pointer = engine->pointer();
    pointer.press({0, 0});
    pointer.move({1, 1});
    frames(1);
    ASSERT_TRUE(frameOpen(floorAt(1, 1)));
    ASSERT_TRUE(costShown(floorAt(1, 0)));
    // No frame runs between this and the next checks, so the displays must be cleared by the
    // destruction itself, not by a later update.
    engine->destroyImmediate(knight.gameObject());
    EXPECT_FALSE(frameOpen(floorAt(1, 1)));
    EXPECT_FALSE(costShown(floorAt(1, 0)));
    EXPECT_EQ(sc().dragging.get(), nullptr);
    // The release arrives with nothing being dragged: no piece lands and the move energy stays at
    // 3.
    pointer.release({1, 1});
    settle();
    EXPECT_EQ(sc().getNotFloor(1, 1), nullptr);
    EXPECT_EQ(sc().MoveEnergy(), 3);
}

TEST_F(DragInputTest, ClickingAFloorPutsTheCardOfItsColumn) {
    NotFloor& card = toSlot("Knight", 3);
    label({EventEnums::BeforePutCard});
    PutCardTypes type = PutCardTypes::Auto;
    // Both listeners hear the same key: label() collects the name, this one keeps how the card was
    // put.
    record(EventEnums::BeforePutCard,
           [&](EventData& d) { type = static_cast<PutCardEvent&>(d).PutCardType; });
    // Pressed on the floor and dragged off and back: not a click.
    PointerInput& pointer = engine->pointer();
    // Press and release share one point, so only the movement in between, 0.4 units and still
    // column 3 by rounding, can stop the click.
    pointer.press({3, 1});
    pointer.move({3.4f, 1});
    pointer.move({3, 1});
    pointer.release({3, 1});
    settle();
    EXPECT_TRUE(labels.empty());
    // The point rounds to cell (3, 1), so the card in slot 3 is the one put there.
    click({3.2f, 0.8f});
    EXPECT_EQ(labels, (Labels{"BeforePutCard"}));
    EXPECT_EQ(type, PutCardTypes::Click);
    EXPECT_EQ(sc().getNotFloor(3, 1), &card);
    EXPECT_TRUE(GameController::GC()->IsAllowPlayerControl());
}

}  // namespace
}  // namespace cg::test
