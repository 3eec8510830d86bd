#pragma once
// CardsPanel: the hand. One slot (CardGrid) per grid column, a will-draw pile from which empty
// slots are refilled (index 0 is its top) and a discarded pile (the cards under
// discardedCardsTrans) that is shuffled back into the will-draw pile when that runs dry. It runs
// the hand side of a put: the check by the put rules, the put events, the landing and the payment.
//
// Piles and draws are in cards_panel.cpp, the fills in cards_panel_fill.cpp, the put, refresh
// and exchange in cards_panel_put.cpp and the saved record in cards_panel_archive.cpp.
#include <vector>

#include "core/enums/fill_card_slot_types.h"
#include "core/enums/put_card_types.h"
#include "core/extension.h"
#include "platform/prefab_ref.h"
#include "platform/random.h"

namespace cg {

class CardGrid;
class NotFloor;

class CardsPanel : public Extension {
    CG_CLASS(CardsPanel, Extension)
  public:
    CardsPanel();
    ~CardsPanel() override;

    // Fields, in declaration order.
    PrefabRef<CardGrid> cardGridPrefab;
    Weak<GameObject> cardFallToGroundAudio;
    Weak<GameObject> cardGridsTrans;
    Weak<GameObject> willDrawCardsTrans;
    std::vector<Weak<NotFloor>> willDrawCards;
    Weak<GameObject> discardedCardsTrans;
    PrefabRef<NotFloor> createWhatIfNoCard;
    std::vector<Weak<CardGrid>> cardGrids;

    // The hand of the live scene controller (its cardsPanelSingle), or nullptr.
    static CardsPanel* Single();

    // Views: the slots, the will-draw pile, a copy of the discarded pile in container order and
    // the empty slots in slot order.
    std::vector<CardGrid*> CardGrids() const;
    std::vector<NotFloor*> WillDrawCards() const;
    std::vector<NotFloor*> DiscardedCardsCopy() const;
    std::vector<CardGrid*> EmptyGrids() const;
    GameObject& WillDrawCardsTrans() const;
    GameObject& DiscardedCardsTrans() const;
    GameObject& CardGridsTrans() const;

    // Slots and piles.
    CardGrid* getCardGrid(int index) const;
    NotFloor* getCard(int index) const;
    void setCard(int index, NotFloor& card);
    void addCardToWillDrawCards(NotFloor& card, bool isResetOrder);
    void addCardsToWillDrawCards(const std::vector<NotFloor*>& cards, bool isResetOrder);
    // A copy of the card (a template's piece or a live card of the deck) added to the pile.
    NotFloor& createAndAddCardToWillDrawCards(const NotFloor& card, bool isResetOrder);
    std::vector<NotFloor*> createAndAddCardsToWillDrawCards(const std::vector<const NotFloor*>& cards,
                                                            bool isResetOrder);
    void reOrderWillDrawCards();
    void shuffle();
    void addCardToDiscardedCards(NotFloor& card);
    // The sound of a card landing on the board (cardFallToGroundAudio), when authored.
    void playCardFallToGroundAudio();
    // Draws into the slot: "位置已满  <order>" when it holds a non-base card; none when no card
    // is left (a base card then stays).
    NotFloor* addNextCardTo(int order);
    NotFloor* addNextCardTo(CardGrid& grid);
    NotFloor* instantiateNextCard(CardGrid& parent);
    NotFloor& createNotFloorToCardGrid(const NotFloor& notFloor, int cardGridIndex);

    // Tasks.
    Task init();
    Task fillCardSlot(FillCardSlotTypes type);
    Task addNextCardAndCardFly(Weak<CardGrid> grid);
    Task addNextCardAndCardFly(int index);
    Task checkAndPutCardCoro(Weak<NotFloor> card, Vec2i dest, PutCardTypes putCardType);
    Task putCardCoro(Weak<NotFloor> card, Vec2i dest, PutCardTypes putCardType, int putEnergyCost);
    Task refreshCard(int gridOrder);
    Task refreshCard(Weak<NotFloor> card);
    Task exchangeTwoCards(Weak<NotFloor> mover, Weak<CardGrid> dest);
    Task exchangeTwoCards(Weak<NotFloor> mover, int cardGridOrder);

    // Entry points of putting: the checked put started on the application controller.
    TaskHandle putCard(int cardIndex, Vec2i dest, PutCardTypes putCardType);
    TaskHandle putSameXCard(Vec2i dest, PutCardTypes putCardType) {
        return putCard(dest.x, dest, putCardType);
    }

    // The slot that holds the card, or nullptr.
    static CardGrid* slotOf(const NotFloor& card);

    // The Extension record plus "WillDrawCards", "DiscardedCardsCopy" and "CardGrids".
    Archive getArchive() override;
    // Rebuilds the piles and the slots from the record; every template named is checked before
    // anything changes.
    void initializeByArchive(const Archive& archive) override;

    static void describe(ClassBuilder<CardsPanel>& c);

  private:
    bool rightToLeftFillCardSlotOnece();
    // Re-parents the card under the slot (world position kept) and marks it as lying there.
    static void placeInSlot(NotFloor& card, CardGrid& grid);
    static Random& battleRandom();
};

}  // namespace cg
