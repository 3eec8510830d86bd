// The hand effects on a live battle with a hand: putting without a check, putting as a click,
// refreshing, filling, making a card in a slot and touching a column's card, each also with an
// empty slot or an owner outside the slots.
#include "battle/display/player_hinter.h"
#include "battle/events/put_card_event.h"
#include "battle/events/touch_event.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "catalogue/effects/hand/auto_put.h"
#include "catalogue/effects/hand/create_not_floor_to_cards_panel.h"
#include "catalogue/effects/hand/fill_same_x_card.h"
#include "catalogue/effects/hand/put_card.h"
#include "catalogue/effects/hand/refresh_card.h"
#include "catalogue/effects/hand/refresh_same_x_card.h"
#include "catalogue/effects/touch/move_and_touch_same_x_card.h"
#include "core/resource_loader.h"
#include "move_effects_scene.h"

namespace cg::test {
namespace {

// Each test fills slots and the draw pile by hand, runs one effect and reads the slots, the board
// or the recorded events. A piece on the board and a slot belong together when they share a
// column, which is how most of these effects find their card. Each effect is also given something
// it must skip, such as a piece over an empty slot, so a result shows both what was done and what
// was left alone.
class HandEffectsTest : public MoveEffectsTest {
  protected:
    // The battle has to run before the slots are built. The recorder is set up once here and notes
    // puts for the whole test.
    HandEffectsTest() {
        startBattle("Stage_Hand");
        buildSlots();
        record(EventEnums::BeforePutCard,
               [this](EventData& d) { putTypes.push_back(static_cast<PutCardEvent&>(d).PutCardType); });
    }
    // Holds one entry for each put that gets as far as BeforePutCard, so an empty list means that
    // no put was begun.
    std::vector<PutCardTypes> putTypes;
};

TEST_F(HandEffectsTest, AutoPutPutsTheOwnerCardOntoTheFirstFloorForNothing) {
    NotFloor& card = toSlot("Squire", 1);
    NotFloor& rock = place("Rock", 0, 1);
    // Kept for the comparison at the end, which shows that the put cost no energy.
    const int energy = sc().PutEnergy();

    // Nothing for an owner outside the slots, or a first goal that is not a floor.
    AutoPut effect;
    // The rock lies on the board and not in a slot, so as an owner it has no card to put.
    run(effect, &rock, {&floorAt(3, 0)});
    // Only the first goal counts: the floor in second place doesn't make up for the rock before
    // it.
    run(effect, &card, {&rock, &floorAt(3, 0)});
    EXPECT_TRUE(putTypes.empty());

    // Two floors are offered and the card goes to the first, with a single put.
    run(effect, &card, {&floorAt(3, 0), &floorAt(4, 0)});
    EXPECT_EQ(putTypes, std::vector<PutCardTypes>{PutCardTypes::Auto});
    EXPECT_EQ(at(3, 0), "Squire");
    EXPECT_TRUE(card.IsInBattleField());
    EXPECT_EQ(sc().PutEnergy(), energy);
}

TEST_F(HandEffectsTest, PutCardPutsTheCardOfTheGoalsColumnAsAClick) {
    NotFloor& air = place("Air", 2, 1);
    // Stands in column 3, whose slot stays empty.
    NotFloor& other = place("Air", 3, 1);
    NotFloor& card = toSlot("Squire", 2);
    // Air that accepts puts, as an authored ability would make it.
    air.setReceivePutSupporterCount(1);
    PutCard effect;
    // Slot 3 is empty: nothing is put.
    run(effect, nullptr, {&other});
    EXPECT_TRUE(putTypes.empty());

    run(effect, nullptr, {&air});
    // Compared before the put itself, so if the put is turned down with a hint, the hint's text
    // appears in the failure.
    EXPECT_EQ(PlayerHinter::takeShownHints(), std::vector<std::string>{});
    EXPECT_EQ(putTypes, std::vector<PutCardTypes>{PutCardTypes::Click});
    // The address shows that the card itself moved from the slot to the board, not a copy of it.
    EXPECT_EQ(sc().getNotFloor(2, 1), &card);
}

TEST_F(HandEffectsTest, RefreshEffectsSendTheCardBackAndDrawAgainButLeaveEmptySlots) {
    NotFloor& squire = toSlot("Squire", 1);
    toSlot("Knight", 2);
    toPile("Mage");
    toPile("Rock");
    NotFloor& piece = place("Rock", 2, 0);
    NotFloor& overEmpty = place("Rock", 3, 0);

    RefreshCard byCard;
    // The piece on the board is no card in a slot and is passed over, so the Knight in its column
    // stays. The Squire goes back and slot 1 draws the Mage, the first of the pile.
    run(byCard, nullptr, {&piece, &squire});
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"-", "Mage", "Knight", "-", "-"}));

    RefreshSameXCard byColumn;
    // Here the column decides: slot 3 is empty and draws nothing, while the Knight in slot 2 goes
    // back for the Rock.
    run(byColumn, nullptr, {&overEmpty, &piece});
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"-", "Mage", "Rock", "-", "-"}));
    // The Squire and the Knight, one from each refresh.
    EXPECT_EQ(hand().DiscardedCardsCopy().size(), 2u);
}

TEST_F(HandEffectsTest, FillSameXCardFillsOnlySlotsWithoutAnyCard) {
    toSlot("Squire", 2);
    // A BaseCard takes up its slot like another card, so slot 3 must not be filled.
    toSlot("BaseCard", 3);
    toPile("Mage");
    toPile("Knight");
    NotFloor& one = place("Rock", 1, 0);
    NotFloor& two = place("Rock", 2, 0);
    NotFloor& three = place("Rock", 3, 1);
    FillSameXCard effect;
    run(effect, nullptr, {&two, &three, &one});
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"-", "Mage", "Squire", "BaseCard", "-"}));
    // Of the two cards in the pile only the Mage was drawn, although three goals were given.
    EXPECT_EQ(hand().WillDrawCards().size(), 1u);
}

TEST_F(HandEffectsTest, PiecesWithAnAuthoredFillFillTheEmptySlotsOfTheirColumns) {
    toSlot("Squire", 2);
    toPile("Mage");
    toPile("Knight");
    grantAndSettle(place("Rock", 2, 0), "Mv_TCA_FillColumn");
    // Column 4 has an empty slot, while the other piece stands over the Squire. If that one drew
    // too, the Knight would leave the pile or the Mage would land elsewhere.
    grantAndSettle(place("Rock", 4, 1), "Mv_TCA_FillColumn");
    announce(EventEnums::OnBureauStart);
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"-", "-", "Squire", "-", "Mage"}));
}

TEST_F(HandEffectsTest, CreateNotFloorToCardsPanelMakesACopyInTheOwnersSlot) {
    NotFloor& owner = toSlot("Squire", 2);
    CreateNotFloorToCardsPanel effect;
    effect.createWhat = ResourceLoader::getPrefabNoWarning("Rock");
    effect.useTimes = 4;

    // An owner on the board gets no card made, not even in the empty slot of its own column.
    NotFloor& piece = place("Knight", 1, 0);
    run(effect, &piece, {});
    EXPECT_EQ(hand().getCardGrid(1)->CurrentCard(), nullptr);

    run(effect, &owner, {});
    std::vector<std::string> made;
    // The slot's children are walked because the old card and the new one lie there together, and
    // CurrentCard() returns just one.
    for (GameObject* child : hand().getCardGrid(2)->gameObject().children())
        if (NotFloor* card = child->getBehaviour<NotFloor>())
            made.push_back(card->PrefabName() + " " + std::to_string(card->UseTimes()));
    // The Squire stays first and unchanged, and the Rock is added after it with the 4 uses set
    // above.
    EXPECT_EQ(made, (std::vector<std::string>{"Squire 1", "Rock 4"}));
}

TEST_F(HandEffectsTest, APieceTouchesTheCardOfItsColumnAndGoes) {
    NotFloor& card = toSlot("Squire", 2);
    NotFloor& piece = place("Knight", 2, 0);
    NotFloor& lonely = place("Knight", 3, 1);
    // A plain pointer used only to compare addresses in the handler; `watched` tells whether the
    // piece still exists.
    NotFloor* const mover = &piece;
    std::vector<bool> touches;
    record(EventEnums::TouchEvent, [&](EventData& d) {
        auto& t = static_cast<TouchEvent&>(d);
        touches.push_back(t.Toucher1.get() == mover && t.Toucher2.get() == &card);
    });
    Weak<NotFloor> watched = &piece;
    MoveAndTouchSameXCard effect;
    // The piece over the empty slot 3 stays; the other one touches the card and goes.
    run(effect, nullptr, {&lonely, &piece});
    // One entry that is true: a single touch, with the board piece as the first toucher and the
    // card as the second.
    EXPECT_EQ(touches, std::vector<bool>{true});
    EXPECT_FALSE(watched);
    EXPECT_EQ(at(3, 1), "Knight");
}

}  // namespace
}  // namespace cg::test
