/*
 * Plays the hand of cards: dealing from the deck, drawing, filling slots, putting cards on floors,
 * exchanging, discarding, and saving all of it. Cards travel from the deck as copies into the draw
 * pile, from there into one slot per column, and then to the battlefield or the discards, which
 * return to the draw pile when it runs empty. Many of these steps are coroutines, so a test starts
 * the task and calls settle before reading the result. The battle's random generator is seeded,
 * and where it decides an order the tests compare sets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/deck/deck_panel.h"
#include "battle/deck/stage_deck_panel.h"
#include "battle/display/player_hinter.h"
#include "battle/events/fill_card_slot_event.h"
#include "battle/events/put_card_event.h"
#include "battle/hand/add_cards_to_will_draw.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/hand/random_add_card.h"
#include "battle_scene.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "support/error_text.h"

namespace cg::test {
namespace {

class HandTest : public BattleSceneTest {
  protected:
    HandTest() {
        startBattle("Stage_Hand");
        // A fixed seed makes every run of a test shuffle and draw alike.
        sc().RandomValueGenerator().reseed(7);
    }
    // Makes the card through the draw pile and then moves it to the discards. It clears the whole
    // list of cards to draw, not just this card's entry, so cards piled before this call are no
    // longer in that list.
    NotFloor& toDiscards(const std::string& prefab) {
        NotFloor& card = toPile(prefab);
        hand().willDrawCards.clear();
        hand().addCardToDiscardedCards(card);
        return card;
    }
    static std::vector<std::string> names(const std::vector<NotFloor*>& cards) {
        std::vector<std::string> out;
        for (NotFloor* card : cards) out.push_back(card->PrefabName());
        return out;
    }
    std::vector<int> filledOrders;
    // Keeps the slot orders of the latest fill alone, since the list is cleared at each event. A
    // fill that found nothing to do thus leaves it empty.
    void recordFills() {
        record(EventEnums::OnFillCardSlot, [this](EventData& d) {
            filledOrders.clear();
            for (auto& grid : static_cast<FillCardSlotEvent&>(d).FilledCardGrids)
                filledOrders.push_back(grid->Order());
        });
    }
};

TEST_F(HandTest, InitBuildsOneSlotPerColumnAndDealsTheDeck) {
    // The cards have to be in the deck before buildSlots, which deals from it.
    for (const char* name : {"Knight", "Squire", "Mage"})
        DeckPanel::createAndAddDeckCard(*ResourceLoader::getPrefabNoWarning(name));
    recordFills();
    buildSlots();
    ASSERT_EQ(hand().CardGrids().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hand().CardGrids()[static_cast<std::size_t>(i)]->Order(), i);
        EXPECT_FLOAT_EQ(hand().CardGrids()[static_cast<std::size_t>(i)]->X(), static_cast<float>(i));
    }
    // The deck keeps its cards; copies were dealt into three of the five slots.
    EXPECT_EQ(DeckPanel::DeckCards().size(), 3u);
    std::vector<std::string> dealt = slotNames();
    EXPECT_EQ(std::count(dealt.begin(), dealt.end(), "-"), 2);
    // Compared as a multiset because the generator decides which slot gets which card; "-" stands
    // for an empty slot.
    EXPECT_EQ(std::multiset<std::string>(dealt.begin(), dealt.end()),
              (std::multiset<std::string>{"-", "-", "Knight", "Mage", "Squire"}));
    // The event lists the slots the fill worked on, also those for which no card was left: five
    // slots are named although three cards were dealt.
    EXPECT_EQ(filledOrders, (std::vector<int>{0, 1, 2, 3, 4}));
    for (CardGrid* grid : hand().CardGrids())
        if (NotFloor* card = grid->CurrentCard()) {
            EXPECT_EQ(card->Position(), grid->Position()) << "the flight ends on the slot";
            EXPECT_EQ(card->CardGridOrder(), grid->Order());
        }
    EXPECT_GE(StageDeckPanel::Single()->ShakeCount(), 1);
}

TEST_F(HandTest, DirectFillDrawsThePileIntoTheEmptySlotsOnly) {
    buildSlots();
    // The two outer slots are taken, so a fill that ignored occupied slots would replace a Rock or
    // name slot 0 or 4 in the event.
    toSlot("Rock", 0);
    toSlot("Rock", 4);
    for (const char* name : {"Knight", "Squire", "Mage"}) toPile(name);
    recordFills();
    hand().startTask(hand().fillCardSlot(FillCardSlotTypes::Direct));
    settle();
    std::vector<std::string> after = slotNames();
    EXPECT_EQ(after[0], "Rock");
    EXPECT_EQ(after[4], "Rock");
    EXPECT_EQ(std::set<std::string>(after.begin() + 1, after.begin() + 4),
              (std::set<std::string>{"Knight", "Squire", "Mage"}));
    EXPECT_EQ(filledOrders, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(hand().WillDrawCards().empty());

    // Nothing empty: the fill still waits and announces an empty list.
    events.clear();
    hand().startTask(hand().fillCardSlot(FillCardSlotTypes::Direct));
    EXPECT_TRUE(events.empty()) << "announced before the fill time passed";
    settle();
    EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::OnFillCardSlot}));
    EXPECT_TRUE(filledOrders.empty());
}

TEST_F(HandTest, TheBattleGeneratorDecidesWhichSlotGetsWhichCard) {
    buildSlots();
    std::vector<std::vector<std::string>> layouts;
    for (int run = 0; run < 2; ++run) {
        // A slot is emptied by taking its card out from under it. The first round finds nothing
        // here, the second removes the five cards the first one dealt.
        for (CardGrid* grid : hand().CardGrids())
            if (NotFloor* card = grid->CurrentCard()) card->gameObject().setParent(nullptr);
        for (const char* name : {"Knight", "Squire", "Mage", "Rock", "Slime"}) toPile(name);
        // Seeded after the pile is made and right before the fill, so both rounds enter the fill
        // with the same generator state and the same pile.
        sc().RandomValueGenerator().reseed(11);
        hand().startTask(hand().fillCardSlot(FillCardSlotTypes::Direct));
        settle();
        layouts.push_back(slotNames());
    }
    EXPECT_EQ(layouts[0], layouts[1]);
}

TEST_F(HandTest, HiddenHandDoesNotFill) {
    buildSlots();
    toPile("Knight");
    recordFills();
    hand().setActive(false);
    // Started on the GameController and not on the hand, which has just been switched off. The
    // fill then ends without an event and leaves the Knight in the pile.
    GameController::GC()->startTask(hand().fillCardSlot(FillCardSlotTypes::Direct));
    settle();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(hand().WillDrawCards().size(), 1u);
}

TEST_F(HandTest, DrawsReplaceBaseCardsAndRefuseFullSlots) {
    buildSlots();
    // A base card is a placeholder: the slot counts as empty while holding it, although getCard
    // returns it. IsEmpty and a null check on the card are therefore not interchangeable.
    NotFloor& base = toSlot("BaseCard", 1);
    // Both piles empty: the base card stays, an empty slot stays empty.
    EXPECT_EQ(hand().addNextCardTo(1), nullptr);
    EXPECT_EQ(hand().getCard(1), &base);
    EXPECT_TRUE(hand().getCardGrid(1)->IsEmpty());
    EXPECT_EQ(hand().addNextCardTo(2), nullptr);
    EXPECT_EQ(hand().getCard(2), nullptr);
    // A card available: the base card goes.
    toPile("Knight");
    NotFloor* drawn = hand().addNextCardTo(1);
    ASSERT_NE(drawn, nullptr);
    // Lets the replaced base card go and the drawn card reach its slot before both are checked.
    settle();
    EXPECT_EQ(hand().getCard(1), drawn);
    EXPECT_EQ(drawn->PrefabName(), "Knight");
    EXPECT_FALSE(hand().getCardGrid(1)->IsEmpty());
    // A full slot refuses, and keeps its card.
    toPile("Mage");
    // The refusal comes before anything is drawn: the Mage is still in the pile afterwards, so a
    // failed call loses no card.
    EXPECT_EQ(errorOf([&] { (void)hand().addNextCardTo(1); }), "位置已满  1");
    EXPECT_EQ(hand().getCard(1), drawn);
    EXPECT_EQ(hand().WillDrawCards().size(), 1u);
    // With nothing left, an empty slot gets the fallback card when there is one.
    hand().willDrawCards.front()->gameObject().setParent(nullptr);
    // The object's parent and the pile's list are separate, so the test resets both to leave the
    // pile really empty.
    hand().willDrawCards.clear();
    // Until now this was not set, which is why the draws from empty piles above gave null.
    hand().createWhatIfNoCard = ResourceLoader::getPrefabNoWarning("Squire");
    NotFloor* fallback = hand().addNextCardTo(3);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->PrefabName(), "Squire");
    EXPECT_EQ(fallback->CardGridOrder(), 3);
}

TEST_F(HandTest, AnEmptyPileTakesBackTheDiscardsWithTheirPowerRestored) {
    buildSlots();
    NotFloor& d1 = toDiscards("Knight");
    NotFloor& d2 = toDiscards("Squire");
    // Lowered so that the later comparison with RecoverPower shows a real recovery, for the card
    // that is drawn as well as for the one left in the pile.
    d1.setPower(1);
    d2.setPower(1);
    ASSERT_TRUE(hand().WillDrawCards().empty());
    ASSERT_EQ(hand().DiscardedCardsCopy().size(), 2u);
    // With no card to draw, both discards first go back to the pile and then one of them is drawn.
    // Either may come, so the test accepts both and checks the other as the remainder.
    NotFloor* drawn = hand().addNextCardTo(0);
    ASSERT_TRUE(drawn == &d1 || drawn == &d2);
    EXPECT_TRUE(hand().DiscardedCardsCopy().empty());
    ASSERT_EQ(hand().WillDrawCards().size(), 1u);
    NotFloor* left = hand().WillDrawCards().front();
    EXPECT_NE(left, drawn);
    EXPECT_TRUE(left->location() && dynamic_cast<NotFloorInWillDraw*>(left->location()));
    EXPECT_EQ(d1.Power(), d1.RecoverPower());
    EXPECT_EQ(d2.Power(), d2.RecoverPower());
}

// The Rock stays in slot 0 and the Mage slides from 2 to 1. The Knight enters at the last slot and
// slides on to 2, the first free place. Cards end without gaps from the left.
TEST_F(HandTest, RightToLeftSlidesCardsLeftAndFeedsTheLastSlot) {
    buildSlots();
    toSlot("Rock", 0);
    toSlot("Mage", 2);
    toPile("Knight");
    hand().startTask(hand().fillCardSlot(FillCardSlotTypes::RightToLeft));
    settle();
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"Rock", "Mage", "Knight", "-", "-"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(hand().getCard(i)->X(), static_cast<float>(i));
        EXPECT_EQ(hand().getCard(i)->CardGridOrder(), i);
    }
}

// Adds slots to the hand and notes, at BeforePutCard, the costs in the event, the put energy and
// the number of holds on the player's control. The -1 values mean that no put has been announced
// yet.
class HandPutTest : public HandTest {
  protected:
    HandPutTest() {
        buildSlots();
        record(EventEnums::BeforePutCard, [this](EventData& d) {
            auto& put = static_cast<PutCardEvent&>(d);
            moveCost = put.MoveEnergyCost;
            putCost = put.CostPutEnergyOnPut;
            seenPutEnergy = sc().PutEnergy();
            resistorsDuringPut = GameController::GC()->ResistPlayerControlCount();
        });
        record(EventEnums::OnPutCard);
    }
    int moveCost = -1;
    int putCost = -1;
    int seenPutEnergy = -1;
    int resistorsDuringPut = -1;
};

TEST_F(HandPutTest, APutLandsTheCardAndPaysAfterTheEvents) {
    struct Case {
        int slot;
        Vec2i dest;
        int cardCost;
        int moveCost;
        int putEnergyAfter;
    };
    // The move cost is the distance between slot and target column: slot 2 to column 4 costs 2,
    // slot 0 to column 3 costs 3, and the same column costs 0. The put energy afterwards is 2 less
    // the card's own cost.
    const std::vector<Case> cases = {
        {2, {4, 0}, 1, 2, 1},
        {2, {2, 1}, 1, 0, 1},
        {0, {3, 1}, 0, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot * 10 + c.dest.x);
        // Clears the target's row of pieces left by earlier rows of the table.
        for (NotFloor* piece : sc().getNotFloorRow(c.dest.y))
            if (piece) piece->gameObject().setParent(nullptr);
        sc().setPutEnergy(2);
        sc().setMoveEnergy(3);
        events.clear();
        NotFloor& card = toSlot("Knight", c.slot);
        card.costPutEnergyOnPut = c.cardCost;
        hand().putCard(c.slot, c.dest, PutCardTypes::Drag);
        settle();
        EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::BeforePutCard, EventEnums::OnPutCard}));
        EXPECT_EQ(moveCost, c.moveCost);
        EXPECT_EQ(putCost, c.cardCost);
        EXPECT_EQ(seenPutEnergy, 2) << "listeners see the energies before payment";
        EXPECT_EQ(resistorsDuringPut, 2) << "the checked put and the put each hold the hand's resistor";
        EXPECT_EQ(sc().PutEnergy(), c.putEnergyAfter);
        EXPECT_EQ(sc().MoveEnergy(), 3) << "the put rules charge no move energy";
        EXPECT_EQ(sc().getNotFloor(c.dest), &card);
        EXPECT_TRUE(card.IsInBattleField());
        EXPECT_EQ(hand().getCard(c.slot), nullptr);
        EXPECT_EQ(GameController::GC()->ResistPlayerControlCount(), 0);
    }
}

TEST_F(HandPutTest, ARefusedPutShowsWhyAndSnapsTheCardBack) {
    NotFloor& card = toSlot("Knight", 1);
    card.setLocalPosition({0.4f, 0.3f});
    // Without a supporter the floor does not accept a put, which is the refusal this test wants.
    floorAt(1, 0).setReceivePutSupporterCount(0);
    PlayerHinter::takeShownHints();
    // The target's column picks the slot, so cell (1, 0) plays the card in slot 1.
    hand().putSameXCard({1, 0}, PutCardTypes::Click);
    settle();
    EXPECT_EQ(PlayerHinter::takeShownHints(), (std::vector<std::string>{"不能放置在此地板上"}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(sc().PutEnergy(), 2);
    EXPECT_EQ(sc().MoveEnergy(), 3);
    EXPECT_EQ(hand().getCard(1), &card);
    // Local position (0, 0) is the middle of the slot, so the shifted card has been put back. The
    // refusal came before any event and before any payment.
    EXPECT_EQ(card.LocalPosition(), (Vec2{0, 0}));

    // A hidden hand only snaps the card back; an empty slot does nothing.
    card.setLocalPosition({0.4f, 0.3f});
    hand().setActive(false);
    hand().putSameXCard({1, 1}, PutCardTypes::Click);
    settle();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(card.LocalPosition(), (Vec2{0, 0}));
    hand().setActive(true);
    // Slot 3 holds no card, so there is nothing to snap back and no hint to show.
    hand().putSameXCard({3, 1}, PutCardTypes::Click);
    settle();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(PlayerHinter::takeShownHints().empty());
}

TEST_F(HandPutTest, AClickOnAFloorPutsTheCardOfItsColumnUnderALock) {
    NotFloor& card = toSlot("Knight", 2);
    toSlot("Squire", 3);
    // This listener joins the fixture's one for the same event; both run, and so moveCost is still
    // filled in below.
    std::vector<std::string> heldDuring;
    record(EventEnums::BeforePutCard,
           [&](EventData&) { heldDuring = GameController::GC()->PlayerControlResistors(); });
    place("Slime", 0, 0);
    frames(1);
    // The first click lands on a free floor in column 2, the second on the floor under the Slime,
    // whose collider is off.
    for (Vec2 at : {Vec2{2, 1}, Vec2{0, 0}}) {
        engine->pointer().press(at);
        engine->pointer().release(at);
    }
    settle();
    // The floor under a piece takes no pointer input.
    EXPECT_EQ(sc().getNotFloor(2, 1), &card);
    EXPECT_EQ(hand().getCard(2), nullptr);
    EXPECT_EQ(moveCost, 0);
    ASSERT_FALSE(heldDuring.empty());  // the floor holds the player back first, then the hand
    EXPECT_EQ(heldDuring.front(), floorAt(2, 1).gameObject().name());
    EXPECT_TRUE(GameController::GC()->IsAllowPlayerControl());
    // While the player may not act, clicks do nothing.
    GameController::GC()->resistPlayerControl("test");
    engine->pointer().press({3, 1});
    engine->pointer().release({3, 1});
    settle();
    // The Squire would be put by this click if the hold named "test" were ignored.
    EXPECT_NE(hand().getCard(3), nullptr);
}

// A turn change refills the empty slots once the new turn has begun.
TEST_F(HandTest, ATurnChangeRefillsTheEmptySlotsAfterTheTurnBegins) {
    // Six cards for five slots leave one in the pile, which is the card that refills slot 0 later.
    for (const char* name : {"Knight", "Squire", "Mage", "Knight", "Squire", "Mage"})
        DeckPanel::createAndAddDeckCard(*ResourceLoader::getPrefabNoWarning(name));
    buildSlots();
    NotFloor* first = hand().getCard(0);
    ASSERT_NE(first, nullptr);
    engine->destroy(first->gameObject());
    settle();
    ASSERT_EQ(hand().getCard(0), nullptr);
    place("Slime", 3, sc().yRow - 1);  // an enemy left: the battle is not won at the turn end
    // Recording begins after the first deal, so the list holds the events of the turn change and
    // not the fill from buildSlots.
    record(EventEnums::TurnBeginEvent);
    record(EventEnums::OnFillCardSlot);
    sc().letNextTurn();
    settle();
    EXPECT_NE(hand().getCard(0), nullptr);
    EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::TurnBeginEvent, EventEnums::OnFillCardSlot}));
}

TEST_F(HandTest, APieceTakenIntoTheHandCardOfItsColumnTouchesItAndGoes) {
    buildSlots();
    NotFloor& handCard = toSlot("Knight", 2);
    NotFloor& piece = place("Slime", 2, 1);
    Weak<NotFloor> ref = &piece;
    record(EventEnums::TouchEvent);
    record(EventEnums::AfterTouchEvent);
    piece.startTask(piece.moveAndTouchSameXCard());
    // The piece leaves its cell as soon as the task starts, before the touch has happened, so the
    // cell is free while the piece is still on its way.
    EXPECT_EQ(sc().getNotFloor(2, 1), nullptr);
    settle();
    EXPECT_FALSE(ref);
    EXPECT_EQ(events, (std::vector<EventEnums>{EventEnums::TouchEvent, EventEnums::AfterTouchEvent}));
    EXPECT_EQ(hand().getCard(2), &handCard);
}

TEST_F(HandTest, RefreshSendsTheCardBackAndDrawsAReplacement) {
    buildSlots();
    NotFloor& old = toSlot("Squire", 1);
    toPile("Mage");
    // With the Mage waiting in the pile the discards are not needed, so the Squire sent back stays
    // there and cannot be its own replacement.
    hand().startTask(hand().refreshCard(1));
    settle();
    EXPECT_EQ(names(hand().DiscardedCardsCopy()), (std::vector<std::string>{"Squire"}));
    EXPECT_TRUE(dynamic_cast<NotFloorInDiscarded*>(old.location()));
    ASSERT_NE(hand().getCard(1), nullptr);
    EXPECT_EQ(hand().getCard(1)->PrefabName(), "Mage");
}

TEST_F(HandTest, ExchangeSwapsTwoHandCards) {
    buildSlots();
    NotFloor& a = toSlot("Knight", 0);
    NotFloor& b = toSlot("Mage", 3);
    // The second argument is a slot order, not a card: the card in that slot, if there is one,
    // comes back to the slot the first card left.
    hand().startTask(hand().exchangeTwoCards(&a, 3));
    settle();
    EXPECT_EQ(hand().getCard(3), &a);
    EXPECT_EQ(hand().getCard(0), &b);
    EXPECT_EQ(a.CardGridOrder(), 3);
    EXPECT_EQ(b.CardGridOrder(), 0);
    EXPECT_EQ(a.Position(), hand().getCardGrid(3)->Position());
    EXPECT_EQ(b.Position(), hand().getCardGrid(0)->Position());
    // Onto an empty slot, and onto its own slot (a snap back).
    hand().startTask(hand().exchangeTwoCards(&a, 4));
    settle();
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"Mage", "-", "-", "-", "Knight"}));
    a.setLocalPosition({0.5f, 0});
    // The card is already in slot 4. Exchanging it with its own slot moves nothing else and just
    // returns it to the middle.
    hand().startTask(hand().exchangeTwoCards(&a, 4));
    settle();
    EXPECT_EQ(a.LocalPosition(), (Vec2{0, 0}));
}

TEST_F(HandTest, TheSavedHandRestoresPilesAndSlots) {
    buildSlots();
    for (const char* name : {"Knight", "Squire", "Mage"}) toPile(name);
    // A power of 0 shows that the restore takes the saved value and does not give the discarded
    // card its full power back.
    toDiscards("Rock").setPower(0);
    toSlot("Mage", 2);
    toSlot("BaseCard", 4);
    std::vector<std::string> pile = names(hand().WillDrawCards());
    // The record goes through its JSON text and back, so the restore below works from what a file
    // would hold.
    std::string text = hand().getArchive().toJson();
    ASSERT_NE(sc().getArchive().find("CardsPanel"), nullptr) << "the stage's record carries the hand";
    Archive saved = Archive::jsonToArchive(text);

    hand().initializeByArchive(saved);
    settle();
    EXPECT_EQ(names(hand().WillDrawCards()), pile);
    EXPECT_EQ(names(hand().DiscardedCardsCopy()), (std::vector<std::string>{"Rock"}));
    EXPECT_EQ(hand().DiscardedCardsCopy().front()->Power(), 0);
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"-", "-", "Mage", "-", "BaseCard"}));
    EXPECT_EQ(hand().getCard(2)->CardGridOrder(), 2);
    // Saving the restored hand gives the same text again, which covers the fields not checked one
    // by one above.
    EXPECT_EQ(hand().getArchive().toJson(), text);

    // A record naming a missing template changes nothing.
    std::string broken = text;
    // The 6 is the length of "Mage" with its two quotes. The first occurrence alone is replaced,
    // and one unknown name is enough to spoil the record.
    broken.replace(broken.find("\"Mage\""), 6, "\"Nobody\"");
    // The error names the missing template, and the hand saves the same text afterwards. A failed
    // restore must not have removed the old cards already.
    EXPECT_NE(errorOf([&] { hand().initializeByArchive(Archive::jsonToArchive(broken)); }).find("Nobody"),
              std::string::npos);
    settle();
    EXPECT_EQ(hand().getArchive().toJson(), text);
}

TEST_F(HandTest, StartAdditionsGoToThePileOrTheDeck) {
    buildSlots();
    GameObject& holder = makeObject("Additions");
    auto& add = holder.addBehaviour<AddCardsToWillDraw>();
    // The null entry in the middle has to be skipped without ending the list, since the Mage after
    // it is expected too.
    add.willAdd = {ResourceLoader::getPrefabNoWarning("Knight"), nullptr,
                   ResourceLoader::getPrefabNoWarning("Mage")};
    add.getStartDeckStrategy =
        ResourceLoader::getDataAsset<PersistentTemplateProbabilityList>("StartDeck_Squire");
    ASSERT_NE(add.getStartDeckStrategy, nullptr);
    // Reaches the behaviour by the method's name, the way the battle's start does not need to know
    // it; below the method is called directly.
    holder.broadcast("OnGameStart");
    std::vector<std::string> pile = names(hand().WillDrawCards());
    EXPECT_EQ(std::multiset<std::string>(pile.begin(), pile.end()),
              (std::multiset<std::string>{"Knight", "Mage", "Squire"}));
    // The same component now adds to the deck instead. Here the order is fixed: first the listed
    // cards, then the one from the strategy.
    add.isAddToWillDrawOrDeck = false;
    add.OnGameStart();
    EXPECT_EQ(names(DeckPanel::DeckCards()), (std::vector<std::string>{"Knight", "Mage", "Squire"}));
}

TEST_F(HandTest, RandomAddCardAddsADrawnNumberOfLevelOneCards) {
    struct Case {
        Vec2i range;
        int least;
        int most;
    };
    // The upper bound is left out unless it equals the lower one: {1, 3} gives 1 or 2 cards and
    // {0, 1} gives none, while {2, 2} gives exactly 2. Reversed bounds add nothing and log an
    // error.
    for (const Case& c : std::vector<Case>{{{2, 2}, 2, 2}, {{1, 3}, 1, 2}, {{0, 1}, 0, 0}, {{3, 1}, 0, 0}}) {
        // Repeated because the number is random and a single draw could hit the range by luck.
        for (int round = 0; round < 8; ++round) {
            // The deck outlives the round, so it is emptied to count this round's cards alone.
            for (NotFloor* card : DeckPanel::DeckCards()) DeckPanel::remove(*card);
            auto& adder = makeObject("RandomAdd").addBehaviour<RandomAddCard>();
            adder.countRange = c.range;
            adder.OnGameStart();
            int n = static_cast<int>(DeckPanel::DeckCards().size());
            EXPECT_GE(n, c.least) << c.range.x << "," << c.range.y;
            EXPECT_LE(n, c.most) << c.range.x << "," << c.range.y;
            for (NotFloor* card : DeckPanel::DeckCards()) EXPECT_TRUE(card->IsInDeck());
        }
    }
    EXPECT_TRUE(logs.contains(log::Level::Error, "lower bound 3 is above the upper bound 1"));
}

TEST_F(HandTest, TheDeckAddsRemovesLogsAndRestores) {
    // Passing true empties the log, so the text compared below starts with this test's first card.
    DeckPanel::getOrRemoveDeckCardLog(true);
    NotFloor* knight = DeckPanel::createAndAddDeckCard(*ResourceLoader::getPrefabNoWarning("Knight"));
    DeckPanel::createAndAddDeckCard(*ResourceLoader::getPrefabNoWarning("Mage"));
    ASSERT_NE(knight, nullptr);
    EXPECT_TRUE(knight->IsInDeck());
    // This card lies in the draw pile and not in the deck. Removing it returns false with a
    // warning and writes no line to the log.
    NotFloor& stranger = toPile("Squire");
    EXPECT_FALSE(DeckPanel::remove(stranger));
    EXPECT_TRUE(logs.contains(log::Level::Warning, "要移除的卡不存在"));
    EXPECT_TRUE(DeckPanel::remove(*knight));
    EXPECT_EQ(DeckPanel::getOrRemoveDeckCardLog(), "Add Knight\nAdd Mage\nRemove Knight\n");
    settle();
    EXPECT_EQ(names(DeckPanel::DeckCards()), (std::vector<std::string>{"Mage"}));
    EXPECT_NE(sc().getByGameObjectName(DeckPanel::DeckCards().front()->gameObject().name()), nullptr);

    std::string text = DeckPanel::Single()->getArchive().toJson();
    // Added after the save, so the restore has to drop this Knight and not merely add the saved
    // Mage.
    DeckPanel::createAndAddDeckCard(*ResourceLoader::getPrefabNoWarning("Knight"));
    DeckPanel::Single()->initializeByArchive(Archive::jsonToArchive(text));
    settle();
    EXPECT_EQ(names(DeckPanel::DeckCards()), (std::vector<std::string>{"Mage"}));
    EXPECT_TRUE(DeckPanel::DeckCards().front()->IsInDeck());
}

}  // namespace
}  // namespace cg::test

namespace cg::test {
namespace {

// buildSlots is not called here: gameStart has to make the five slots and deal the deck itself.
// Two cards leave three slots empty, and the turn count is still 0 after the first deal.
TEST_F(HandTest, GameStartDealsTheFirstHandThroughTheTurnCycle) {
    for (const char* name : {"Knight", "Squire"})
        DeckPanel::createAndAddDeckCard(*ResourceLoader::getPrefabNoWarning(name));
    recordFills();
    sc().gameStart();
    settle();
    EXPECT_EQ(sc().turnCount, 0);
    ASSERT_EQ(hand().CardGrids().size(), 5u);
    std::vector<std::string> dealt = slotNames();
    EXPECT_EQ(std::multiset<std::string>(dealt.begin(), dealt.end()),
              (std::multiset<std::string>{"-", "-", "-", "Knight", "Squire"}));
}

}  // namespace
}  // namespace cg::test

namespace cg::test {
namespace {

// Name lookups of the battle (a snapshot's references, a buff's targets) reach the cards in the
// draw and discard piles, and stop at the hand once it is gone.
TEST_F(HandTest, NameLookupsReachBothPilesWhileTheHandLives) {
    buildSlots();
    const std::string drawn = toPile("Knight").gameObject().name();
    const std::string discarded = toDiscards("Squire").gameObject().name();
    EXPECT_NE(sc().getByGameObjectName(drawn), nullptr);
    EXPECT_NE(sc().getByGameObjectName(discarded), nullptr);

    // Destruction asked for this way takes effect with the frame that follows, hence the single
    // frame before the lookup. The name is kept as a string because the card may be gone with the
    // hand.
    engine->destroy(hand().gameObject());
    frames(1);
    EXPECT_EQ(sc().getByGameObjectName(drawn), nullptr);
}

}  // namespace
}  // namespace cg::test
