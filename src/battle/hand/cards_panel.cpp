/*
 * Moves cards between the will-draw pile, the hand slots and the discarded pile, and creates new
 * ones. A draw takes the front of willDrawCards; when the pile is empty the discarded cards are
 * shuffled back first. A card's place is expressed by its parent object and its location, which
 * the moves here set together. Cards waiting to be drawn are also listed in willDrawCards, and
 * that list, not the order of the child objects, decides the draw order.
 */
#include "battle/hand/cards_panel.h"

#include <string>

#include "battle/deck/deck_panel.h"
#include "battle/hand/card_grid.h"
#include "battle/handbook.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/battle_random.h"
#include "platform/clone.h"
#include "platform/error.h"
#include "platform/sound_player.h"

namespace cg {

CG_DEFINE_CLASS(CardsPanel)

CardsPanel::CardsPanel() = default;
CardsPanel::~CardsPanel() = default;

void CardsPanel::describe(ClassBuilder<CardsPanel>& c) {
    using P = CardsPanel;
    c.privateField("cardGridPrefab", &P::cardGridPrefab)
        .privateField("cardFallToGroundAudio", &P::cardFallToGroundAudio)
        .privateField("cardGridsTrans", &P::cardGridsTrans)
        .privateField("willDrawCardsTrans", &P::willDrawCardsTrans)
        .privateField("willDrawCards", &P::willDrawCards)
        .privateField("discardedCardsTrans", &P::discardedCardsTrans)
        .privateField("createWhatIfNoCard", &P::createWhatIfNoCard)
        .privateField("cardGrids", &P::cardGrids);
    c.operation("reOrderWillDrawCards", &P::reOrderWillDrawCards).operation("shuffle", &P::shuffle);
}

CardsPanel* CardsPanel::Single() {
    SceneController* sc = SceneController::SC();
    GameObject* hand = sc ? sc->cardsPanelSingle.get() : nullptr;
    return hand ? hand->getBehaviour<CardsPanel>() : nullptr;
}

void CardsPanel::playCardFallToGroundAudio() {
    GameObject* audio = cardFallToGroundAudio.get();
    if (SoundPlayer* player = audio ? audio->getBehaviour<SoundPlayer>() : nullptr) player->play();
}

Random& CardsPanel::battleRandom() {
    return BattleRandom::get();
}

// An unset or destroyed container falls back to the panel's own object, so callers get a valid
// parent. The piles need containers of their own to stay apart, because reOrderWillDrawCards and
// DiscardedCardsCopy take the pieces they find among the children.
GameObject& CardsPanel::WillDrawCardsTrans() const {
    GameObject* trans = willDrawCardsTrans.get();
    return trans ? *trans : gameObject();
}
GameObject& CardsPanel::DiscardedCardsTrans() const {
    GameObject* trans = discardedCardsTrans.get();
    return trans ? *trans : gameObject();
}
GameObject& CardsPanel::CardGridsTrans() const {
    GameObject* trans = cardGridsTrans.get();
    return trans ? *trans : gameObject();
}

// Slots that no longer exist are left out, so a position in the result need not be the slot index:
// if slot 1 of 0, 1, 2 is gone, entry 1 is slot 2. Use getCardGrid to look up by index.
std::vector<CardGrid*> CardsPanel::CardGrids() const {
    std::vector<CardGrid*> grids;
    for (const Weak<CardGrid>& grid : cardGrids)
        if (CardGrid* g = grid.get()) grids.push_back(g);
    return grids;
}

std::vector<NotFloor*> CardsPanel::WillDrawCards() const {
    std::vector<NotFloor*> cards;
    for (const Weak<NotFloor>& card : willDrawCards)
        if (NotFloor* c = card.get()) cards.push_back(c);
    return cards;
}

std::vector<NotFloor*> CardsPanel::DiscardedCardsCopy() const {
    std::vector<NotFloor*> cards;
    for (GameObject* child : DiscardedCardsTrans().children())
        if (NotFloor* card = child->getBehaviour<NotFloor>()) cards.push_back(card);
    return cards;
}

std::vector<CardGrid*> CardsPanel::EmptyGrids() const {
    std::vector<CardGrid*> empty;
    for (CardGrid* grid : CardGrids())
        if (grid->IsEmpty()) empty.push_back(grid);
    return empty;
}

// Returns nothing both for an index out of range and for a slot that has been destroyed, so
// callers need one check only.
CardGrid* CardsPanel::getCardGrid(int index) const {
    if (index < 0 || index >= static_cast<int>(cardGrids.size())) return nullptr;
    return cardGrids[static_cast<std::size_t>(index)].get();
}

NotFloor* CardsPanel::getCard(int index) const {
    CardGrid* grid = getCardGrid(index);
    return grid ? grid->CurrentCard() : nullptr;
}

CardGrid* CardsPanel::slotOf(const NotFloor& card) {
    GameObject* parent = card.gameObject().parent();
    return parent ? parent->getBehaviour<CardGrid>() : nullptr;
}

void CardsPanel::placeInSlot(NotFloor& card, CardGrid& grid) {
    card.gameObject().setParent(&grid.gameObject(), true);
    card.setLocationIfNotSameType(std::make_unique<NotFloorInCardsPanel>(grid.Order()));
    // The put rules read the slot from the location, so it follows the card between slots.
    if (auto* inSlot = dynamic_cast<NotFloorInCardsPanel*>(card.location()))
        inSlot->CardGridOrder = grid.Order();
}

void CardsPanel::setCard(int index, NotFloor& card) {
    CardGrid* grid = getCardGrid(index);
    if (!grid) throw GameError("no hand slot " + std::to_string(index));
    placeInSlot(card, *grid);
}

// The card joins the end of the list, so without isResetOrder it is drawn after those already
// waiting.
void CardsPanel::addCardToWillDrawCards(NotFloor& card, bool isResetOrder) {
    card.gameObject().setParent(&WillDrawCardsTrans(), true);
    card.setLocationIfNotSameType(std::make_unique<NotFloorInWillDraw>());
    card.setLocalPosition({0, 0});
    willDrawCards.emplace_back(&card);
    if (isResetOrder) reOrderWillDrawCards();
}

void CardsPanel::addCardsToWillDrawCards(const std::vector<NotFloor*>& cards, bool isResetOrder) {
    // Cards are added without reordering and the pile is reordered once at the end, instead of
    // once per card.
    for (NotFloor* card : cards)
        if (card) addCardToWillDrawCards(*card, false);
    if (isResetOrder) reOrderWillDrawCards();
}

NotFloor& CardsPanel::createAndAddCardToWillDrawCards(const NotFloor& card, bool isResetOrder) {
    GameObject& copy = instantiate(card.gameObject(), WillDrawCardsTrans());
    NotFloor& made = *copy.getBehaviour<NotFloor>();
    addCardToWillDrawCards(made, isResetOrder);
    return made;
}

std::vector<NotFloor*> CardsPanel::createAndAddCardsToWillDrawCards(const std::vector<const NotFloor*>& cards,
                                                                    bool isResetOrder) {
    std::vector<NotFloor*> made;
    for (const NotFloor* card : cards)
        if (card) made.push_back(&createAndAddCardToWillDrawCards(*card, false));
    if (isResetOrder) reOrderWillDrawCards();
    return made;
}

// Rebuilds the list from the pieces under the container, not from the old list, so stale entries
// vanish and a card listed twice appears once. Each step moves a randomly picked card to the end
// of the new list: with A, B, C held and picks 1, 0, 0, the order becomes B, A, C. The generator
// is called once per card, the last one included.
void CardsPanel::reOrderWillDrawCards() {
    std::vector<NotFloor*> held;
    for (GameObject* child : WillDrawCardsTrans().children())
        if (NotFloor* card = child->getBehaviour<NotFloor>(); card && !card->IsThisDestroyed())
            held.push_back(card);
    Random& random = battleRandom();
    willDrawCards.clear();
    while (!held.empty()) {
        auto j = static_cast<std::size_t>(random.range(static_cast<int>(held.size())));
        willDrawCards.emplace_back(held[j]);
        held.erase(held.begin() + static_cast<std::ptrdiff_t>(j));
    }
}

// Works on a copy of the discarded pile because re-parenting the cards changes its child list.
// Power is then reset for the whole will-draw pile, not just for the returned cards, and this
// happens even when nothing was discarded.
void CardsPanel::shuffle() {
    addCardsToWillDrawCards(DiscardedCardsCopy(), true);
    for (NotFloor* card : WillDrawCards()) card->setPower(card->RecoverPower());
}

void CardsPanel::addCardToDiscardedCards(NotFloor& card) {
    card.gameObject().setParent(&DiscardedCardsTrans(), true);
    card.setLocationIfNotSameType(std::make_unique<NotFloorInDiscarded>());
}

NotFloor* CardsPanel::addNextCardTo(CardGrid& grid) {
    return addNextCardTo(grid.Order());
}

NotFloor* CardsPanel::addNextCardTo(int order) {
    CardGrid* grid = getCardGrid(order);
    if (!grid) throw GameError("no hand slot " + std::to_string(order));
    if (NotFloor* current = grid->CurrentCard()) {
        if (!current->isTagsHave(NotFloorTags::Base)) throw GameError("位置已满  " + std::to_string(order));
        // The pile is checked before the base card is touched, so the slot is not left bare when
        // there is nothing to draw. In that case createWhatIfNoCard is not used either; it serves
        // slots that hold no card at all.
        if (WillDrawCards().empty()) shuffle();
        if (WillDrawCards().empty()) return nullptr;
        // Detached before it is destroyed, so that CurrentCard cannot find it again whenever the
        // destruction takes effect.
        current->gameObject().setParent(nullptr);
        current->destroyGameObject();
    }
    NotFloor* card = instantiateNextCard(*grid);
    if (!card) return nullptr;
    card->setLocalPosition({0, 0});
    Handbook::ensureEntry(*card);
    return card;
}

// Takes the top card, or creates createWhatIfNoCard directly in the slot when the pile is still
// empty after a shuffle. It does not look at what the slot holds; addNextCardTo does that first.
NotFloor* CardsPanel::instantiateNextCard(CardGrid& parent) {
    if (WillDrawCards().empty()) shuffle();
    // Destroyed cards must go before the front entry is read, since its pointer is dereferenced
    // without a further check.
    std::erase_if(willDrawCards, [](const Weak<NotFloor>& card) { return !card || card->IsThisDestroyed(); });
    if (willDrawCards.empty()) {
        if (!createWhatIfNoCard) return nullptr;
        GameObject& copy = createWhatIfNoCard->instantiate(parent.gameObject());
        NotFloor& made = *copy.getBehaviour<NotFloor>();
        placeInSlot(made, parent);
        return &made;
    }
    NotFloor* card = willDrawCards.front().get();
    willDrawCards.erase(willDrawCards.begin());
    placeInSlot(*card, parent);
    return card;
}

// Copies the card straight into the slot, bypassing the will-draw pile. It does not check whether
// the slot is occupied, so that is up to the caller. As in addNextCardTo, the handbook entry is
// ensured once the card lies in the slot.
NotFloor& CardsPanel::createNotFloorToCardGrid(const NotFloor& notFloor, int cardGridIndex) {
    CardGrid* grid = getCardGrid(cardGridIndex);
    if (!grid) throw GameError("no hand slot " + std::to_string(cardGridIndex));
    GameObject& copy = instantiate(notFloor.gameObject(), grid->gameObject());
    NotFloor& made = *copy.getBehaviour<NotFloor>();
    placeInSlot(made, *grid);
    Handbook::ensureEntry(made);
    return made;
}

}  // namespace cg
