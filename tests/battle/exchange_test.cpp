// Touch and exchange: the player's moves by drag onto other floors, and the swap without touch.
#include <gtest/gtest.h>

#include "battle/display/player_hinter.h"
#include "battle/events/touch_event.h"
#include "events/game_controller.h"
#include "pointer_gestures.h"

namespace cg::test {
namespace {

using Labels = std::vector<std::string>;

// Fixture on a fresh Stage_Hand battle that labels five exchange events. A label is the event's
// name followed by the prefab name of the piece concerned, while OnManualExchange stands alone.
// The tests compare these lists to pin the order of touch, grid moves and their announcements.
class ExchangeTest : public PointerGestureTest {
  protected:
    ExchangeTest() {
        startBattle("Stage_Hand");
        // Drops the hints collected so far. Taking them empties the list, so a later test can
        // compare it with exactly the one hint its own drag produced.
        PlayerHinter::takeShownHints();
        label({EventEnums::OnManualExchange, EventEnums::TouchEvent, EventEnums::AfterTouchEvent,
               EventEnums::BeforeGridMove, EventEnums::OnGridMove});
    }
    NotFloor& onGrid(const std::string& prefab, int x, int y) {
        NotFloor& piece = place(prefab, x, y);
        frames(1);
        return piece;
    }
    // Cells double as world points here: the floor of cell (1, 1) lies at position (1, 1), so a
    // cell converts straight to the pointer's place.
    void drag(Vec2i from, Vec2i to) { gesture(Vec2(from), Vec2(to)); }
};

TEST_F(ExchangeTest, AMoveOntoAPieceTouchesItThenSwapsOrReturns) {
    struct Case {
        std::string other;
        Labels expected;
        bool swapped;
    };
    const std::vector<Case> cases = {
        // A movable friend takes the mover's old floor with its own grid move; the mover's
        // OnGridMove comes last.
        {"Mage",
         {"OnManualExchange", "TouchEvent Knight", "BeforeGridMove Knight", "AfterTouchEvent Knight",
          "BeforeGridMove Mage", "OnGridMove Mage", "OnGridMove Knight"},
         true},
        // An immovable piece stays; the mover returns and the touch is over after that.
        {"Wall", {"OnManualExchange", "TouchEvent Knight", "AfterTouchEvent Knight"}, false},
    };
    // The rows share one battle, so each sets the energy, clears the labels and removes its pieces
    // again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        NotFloor& knight = onGrid("Knight", 0, 1);
        NotFloor& other = onGrid(c.other, 1, 1);
        // Set in each row because the drag before has paid. One step costs 1, so 3 becomes 2, also
        // in the Wall row, where the mover returns without a refund.
        sc().setMoveEnergy(3);
        labels.clear();
        drag({0, 1}, {1, 1});
        EXPECT_EQ(labels, c.expected);
        EXPECT_EQ(sc().MoveEnergy(), 2) << "the move is paid before the exchange";
        // Swapped, the Knight ends on (1, 1) and the other piece on (0, 1); otherwise both keep
        // their first cells. The grid entry and the piece's own position are checked separately,
        // since they are stored apart and have to agree.
        Vec2i knightCell = c.swapped ? Vec2i{1, 1} : Vec2i{0, 1};
        Vec2i otherCell = c.swapped ? Vec2i{0, 1} : Vec2i{1, 1};
        EXPECT_EQ(sc().getNotFloor(knightCell), &knight);
        EXPECT_EQ(sc().getNotFloor(otherCell), &other);
        EXPECT_EQ(knight.Position(), Vec2(knightCell));
        EXPECT_EQ(other.Position(), Vec2(otherCell));
        EXPECT_TRUE(GameController::GC()->IsAllowPlayerControl());
        // Removed at once rather than at a later frame, because the next row places its pieces on
        // the same two cells.
        engine->destroyImmediate(knight.gameObject());
        engine->destroyImmediate(other.gameObject());
    }
}

// A touch listener can change the outcome through the event. The Mage would normally swap, as the
// table above shows, but with the flag cleared it makes no grid move, so no label names it.
TEST_F(ExchangeTest, WhatTheTouchLeftDecidesWhoStays) {
    NotFloor& knight = onGrid("Knight", 0, 0);
    NotFloor& mage = onGrid("Mage", 1, 0);
    // A touch listener keeps the touched piece where it is.
    record(EventEnums::TouchEvent,
           [](EventData& d) { static_cast<TouchEvent&>(d).IsAllowDestNotFloorGoToOriFloor = false; });
    drag({0, 0}, {1, 0});
    EXPECT_EQ(labels, (Labels{"OnManualExchange", "TouchEvent Knight", "BeforeGridMove Knight",
                              "AfterTouchEvent Knight", "OnGridMove Knight"}));
    // The Mage keeps its position, yet the grid cell now belongs to the Knight and the mover's old
    // cell is empty. Position and grid entry differ here on purpose: the touched piece is no
    // longer the one found at (1, 0).
    EXPECT_EQ(mage.Position(), (Vec2{1, 0}));
    EXPECT_EQ(sc().getNotFloor(1, 0), &knight);
    EXPECT_EQ(sc().getNotFloor(0, 0), nullptr);
}

TEST_F(ExchangeTest, APropGivenToARoleDoesNotTakeItsFloor) {
    NotFloor& prop = onGrid("Knight", 0, 0);
    // The tags are replaced, not extended, so whatever the Knight template carries no longer
    // counts and the piece is a prop alone.
    prop.tags = {NotFloorTags::Prop};
    NotFloor& role = onGrid("Mage", 1, 0);
    role.tags = {NotFloorTags::Role};
    // The role takes the prop once the touch is over.
    record(EventEnums::AfterTouchEvent,
           [](EventData& d) { static_cast<TouchEvent&>(d).Toucher1->destroyGameObject(); });
    drag({0, 0}, {1, 0});
    // The listener destroys the prop in the middle of the exchange. Settling lets that destruction
    // and the rest of the exchange finish before the cells are read.
    settle();
    EXPECT_EQ(sc().getNotFloor(1, 0), &role);
    EXPECT_EQ(role.Position(), (Vec2{1, 0}));
    EXPECT_EQ(sc().getNotFloor(0, 0), nullptr);
    // The role makes no move of its own; the prop's move is announced as over.
    ASSERT_EQ(labels.size(), 5u);
    // The first four labels are compared whole. The size check above has to stop the test first,
    // since these iterators and the index 4 below would otherwise run past the end.
    EXPECT_EQ(
        Labels(labels.begin(), labels.begin() + 4),
        (Labels{"OnManualExchange", "TouchEvent Knight", "BeforeGridMove Knight", "AfterTouchEvent Knight"}));
    // rfind with position 0 matches at the start of the string alone, so this is a prefix test.
    // The prop was destroyed before this event, so the name after the prefix is left open.
    EXPECT_EQ(labels[4].rfind("OnGridMove", 0), 0u);
}

// Differs from the prop case in the moment of destruction: here the mover goes during TouchEvent,
// before its own grid move. BeforeGridMove and OnGridMove are therefore missing, but
// AfterTouchEvent still closes the touch. The Mage keeps its cell and the mover's cell is freed.
TEST_F(ExchangeTest, AMoverDestroyedByTheTouchEndsTheExchange) {
    onGrid("Knight", 0, 0);
    NotFloor& mage = onGrid("Mage", 1, 0);
    record(EventEnums::TouchEvent,
           [](EventData& d) { static_cast<TouchEvent&>(d).Toucher1->destroyGameObject(); });
    drag({0, 0}, {1, 0});
    settle();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(Labels(labels.begin(), labels.begin() + 2), (Labels{"OnManualExchange", "TouchEvent Knight"}));
    EXPECT_EQ(labels[2].rfind("AfterTouchEvent", 0), 0u);
    EXPECT_EQ(sc().getNotFloor(1, 0), &mage);
    EXPECT_EQ(sc().getNotFloor(0, 0), nullptr);
}

TEST_F(ExchangeTest, RefusedMovesShowWhyAndPutThePieceBack) {
    onGrid("Slime", 0, 0);
    onGrid("Rock", 2, 0);
    onGrid("Slime", 3, 0);
    onGrid("Knight", 0, 1);
    onGrid("Squire", 1, 1);
    struct Case {
        Vec2i from;
        Vec2i to;
        std::string hint;
        Labels expected;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {1, 0}, "你还不能移动敌人", {}},
        {{2, 0}, {3, 0}, "你还不能移动敌人", {}},
        {{0, 1}, {1, 1}, "不能移动到此棋子上", {"OnManualExchange"}},
        {{0, 1}, {4, 0}, "移动力不够", {"OnManualExchange"}},
    };
    // The first two rows are refused before OnManualExchange is announced, the last two after it.
    // In the last row the target is four columns away while the energy is 3. No row moves a piece
    // or costs energy, so nothing has to be set up again between them.
    for (const Case& c : cases) {
        // The target column is added because two rows expect the same hint; it tells them apart as
        // 1 and 3.
        SCOPED_TRACE(c.hint + " " + std::to_string(c.to.x));
        NotFloor* mover = sc().getNotFloor(c.from);
        labels.clear();
        drag(c.from, c.to);
        EXPECT_EQ(PlayerHinter::takeShownHints(), (std::vector<std::string>{c.hint}));
        EXPECT_EQ(labels, c.expected);
        EXPECT_EQ(sc().getNotFloor(c.from), mover);
        EXPECT_EQ(mover->Position(), Vec2(c.from));
        EXPECT_EQ(sc().MoveEnergy(), 3);
    }
}

// This exchange raises no touch or manual exchange event. The pieces are diagonal neighbours, and
// the energy plays no part in the test.
TEST_F(ExchangeTest, TheSwapWithoutTouchAnnouncesBothMovesOnceBothHaveArrived) {
    NotFloor& knight = onGrid("Knight", 0, 0);
    NotFloor& slime = onGrid("Slime", 1, 1);
    std::vector<bool> arrived;
    std::vector<std::string> counted;
    // Runs once for each piece. The arrival check is collected for both, whereas the coroutine
    // names are overwritten and so show the state at the second announcement, the Slime's.
    record(EventEnums::BeforeGridMove, [&](EventData&) {
        arrived.push_back(sc().getNotFloor(1, 1) == &knight && sc().getNotFloor(0, 0) == &slime);
        counted = GameController::GC()->CurrentCoroutineNames();
    });
    GameController::GC()->startTask(sc().ExchangeNotFloorsButNoTouch({0, 0}, {1, 1}));
    settle();
    EXPECT_EQ(labels, (Labels{"BeforeGridMove Knight", "OnGridMove Knight", "BeforeGridMove Slime",
                              "OnGridMove Slime"}));
    EXPECT_EQ(arrived, (std::vector<bool>{true, true}));
    // At that moment one coroutine is counted, the notification of the move itself. The exchange
    // task and the Knight's finished move are not in the list.
    EXPECT_EQ(counted, (std::vector<std::string>{"NotFloor.moveToFloorCoroutine.bnotifyBeforeGridMove"}));
    EXPECT_EQ(knight.Position(), (Vec2{1, 1}));
    EXPECT_EQ(slime.Position(), (Vec2{0, 0}));

    // With one cell empty only the one piece moves; with both empty it is an error.
    labels.clear();
    // The Slime stands on (0, 0) after the swap and (2, 0) is empty. The piece is in the second
    // argument, so the empty cell may come first.
    GameController::GC()->startTask(sc().ExchangeNotFloorsButNoTouch({2, 0}, {0, 0}));
    settle();
    EXPECT_EQ(labels, (Labels{"BeforeGridMove Slime", "OnGridMove Slime"}));
    EXPECT_EQ(sc().getNotFloor(2, 0), &slime);
    EXPECT_EQ(sc().getNotFloor(0, 0), nullptr);
    labels.clear();
    // Two empty cells end in a logged error without an exception or an event.
    GameController::GC()->startTask(sc().ExchangeNotFloorsButNoTouch({3, 0}, {4, 0}));
    settle();
    EXPECT_TRUE(labels.empty());
    EXPECT_TRUE(logs.contains(log::Level::Error, "不可同时为null"));
}

}  // namespace
}  // namespace cg::test
