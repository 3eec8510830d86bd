/*
 * Runs the goal getters that tie cards in the hand to columns of the stage, with the order of a
 * slot serving as its x: a card in slot 2 belongs to the cells at x = 2. Slots are filled through
 * toSlot and cells through place, then getGoal is called directly on a getter. Results are
 * compared as text, such as "Knight@1" for a card, so their order is checked as well as their
 * content.
 */
#include <gtest/gtest.h>

#include "abilities/goals/get_card_same_x_floors.h"
#include "abilities/goals/get_cards.h"
#include "abilities/goals/get_grid_object_if_belong_to_in_hand.h"
#include "abilities/goals/get_put_or_move_event_dest_grid.h"
#include "abilities/goals/get_same_x_card.h"
#include "battle/events/put_card_event.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "predicate_board.h"

namespace cg::test {
namespace {

using Names = std::vector<std::string>;

// The 5 x 2 fixture stage with a hand of five empty slots.
class HandGoalTest : public PredicateBoardTest {
  protected:
    HandGoalTest() : PredicateBoardTest("Stage_Hand") { buildSlots(); }
    static std::string cardName(const Object* o) {
        // Null or an object of another type reads "-", so a wrong entry shows as a mismatch.
        const auto* card = dynamic_cast<const NotFloor*>(o);
        return card ? card->PrefabName() + "@" + std::to_string(card->CardGridOrder()) : "-";
    }
    static Names cardNames(const GridObjectList& list) {
        Names out;
        for (const auto& e : list) out.push_back(cardName(e.get()));
        return out;
    }
};

TEST_F(HandGoalTest, CardsOfTheHandAndTheCardOfAPiecesColumn) {
    // Filled as 3 then 1, so the expected list shows slot order, not the order of arrival.
    toSlot("Mage", 3);
    toSlot("Knight", 1);
    EXPECT_EQ(cardNames(GetCards().getGoal(nullptr, nullptr)), (Names{"Knight@1", "Mage@3"}));

    NotFloor& onField = place("Rock", 3, 1);
    EXPECT_EQ(cardNames(GetSameXCard().getGoal(&onField, nullptr)), (Names{"Mage@3"}));
    NotFloor& inColumn0 = place("Rock", 0, 1);
    EXPECT_TRUE(GetSameXCard().getGoal(&inColumn0, nullptr).empty());

    PutCardEvent put;
    // With a null owner the column can only come from the event: x = 1 picks the Knight's slot.
    put.Position = {1, 1};
    GetPutOrMoveEventDestGrid sameX;
    sameX.getWhatThing = GetPutOrMoveEventDestGrid::GetWhat::SameXCard;
    EXPECT_EQ(cardNames(sameX.getGoal(nullptr, &put)), (Names{"Knight@1"}));
}

TEST_F(HandGoalTest, FloorsOfACardsColumnThatWouldTakeIt) {
    NotFloor& card = toSlot("Knight", 2);
    // Both rows accept a piece, so row 0 is not missing merely for want of room.
    for (int y = 0; y < 2; ++y) floorAt(2, y).setReceivePutSupporterCount(1);
    int asked = 0;
    static const char identity = 0;
    sc().addCalculater(EventEnums::CalculatePutEnergyCost, 0,
                       Calculater(nullptr, &identity, [&asked](EventData&) { ++asked; }));
    // Row 0 is never offered.
    EXPECT_EQ(names(GetCardSameXFloors().getGoal(&card, nullptr)), (Names{"Floor(2,1)"}));
    // One cost calculation, although the column has two floors.
    EXPECT_EQ(asked, 1);
    floorAt(2, 1).setReceivePutSupporterCount(0);
    EXPECT_TRUE(GetCardSameXFloors().getGoal(&card, nullptr).empty());
    floorAt(2, 1).setReceivePutSupporterCount(1);
    // The floor accepts again, but a piece standing on it with a count of 0 blocks the cell.
    place("Rock", 2, 1).setReceivePutSupporterCount(0);
    EXPECT_TRUE(GetCardSameXFloors().getGoal(&card, nullptr).empty());
}

TEST_F(HandGoalTest, ColumnsAroundACardInTheHand) {
    NotFloor& card = toSlot("Knight", 1);
    GetGridObjectIfBelongToInHand around;
    // Radius 1 around slot 1 reaches columns 0 and 2; the card's own column stays out until
    // isNeedSameXColumn is set.
    around.radius = 1;
    around.isFloorOrNotFloor = true;
    EXPECT_EQ(names(around.getGoal(&card, nullptr)),
              (Names{"Floor(0,0)", "Floor(0,1)", "Floor(2,0)", "Floor(2,1)"}));
    around.isNeedSameXColumn = true;
    around.radius = 0;
    EXPECT_EQ(names(around.getGoal(&card, nullptr)), (Names{"Floor(1,0)", "Floor(1,1)"}));
    around.isFloorOrNotFloor = false;
    place("Rock", 1, 1);
    EXPECT_EQ(names(around.getGoal(&card, nullptr)), (Names{"Rock(1,1)"}));
    // An owner outside the hand gets nothing.
    NotFloor& onField = place("Rock", 4, 0);
    EXPECT_TRUE(around.getGoal(&onField, nullptr).empty());
}

}  // namespace
}  // namespace cg::test
