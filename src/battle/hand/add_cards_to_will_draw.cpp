/*
 * Gathers card templates at game start and gives them either to the deck or to the hand's
 * will-draw pile, as isAddToWillDrawOrDeck selects.
 */
#include "battle/hand/add_cards_to_will_draw.h"

#include "battle/deck/deck_panel.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(AddCardsToWillDraw)

void AddCardsToWillDraw::describe(ClassBuilder<AddCardsToWillDraw>& c) {
    c.privateField("willAdd", &AddCardsToWillDraw::willAdd)
        .privateField("getStartDeckStrategy", &AddCardsToWillDraw::getStartDeckStrategy)
        .privateField("isAddToWillDrawOrDeck", &AddCardsToWillDraw::isAddToWillDrawOrDeck);
    c.operation("OnGameStart", &AddCardsToWillDraw::OnGameStart);
}

// Each call draws from the strategy again, so two calls can return different lists. OnGameStart
// therefore calls it once and works on that result.
std::vector<const Template*> AddCardsToWillDraw::WillAdd() const {
    std::vector<const Template*> list;
    for (const PrefabRef<NotFloor>& prefab : willAdd)
        if (prefab) list.push_back(prefab.get());
    if (getStartDeckStrategy)
        for (const PrefabRef<>& prefab : getStartDeckStrategy->getRandomObjects())
            if (prefab) list.push_back(prefab.get());
    return list;
}

void AddCardsToWillDraw::OnGameStart() {
    std::vector<const Template*> list = WillAdd();
    if (!isAddToWillDrawOrDeck) {
        DeckPanel::createAndAddDeckCards(list);
        return;
    }
    CardsPanel* hand = CardsPanel::Single();
    if (!hand) {
        log::warn("{}: there is no hand to add cards to", gameObject().name());
        return;
    }
    // The hand copies pieces, not templates, so each template must carry a NotFloor; one that does
    // not is logged and left out while the others are still added.
    std::vector<const NotFloor*> cards;
    for (const Template* prefab : list)
        if (const NotFloor* card = prefab->component<NotFloor>())
            cards.push_back(card);
        else
            log::warn("{}: \"{}\" is not a card", gameObject().name(), prefab->name());
    // Passing true reorders the pile once after the last card, mixing the new cards with those
    // already in it.
    hand->createAndAddCardsToWillDrawCards(cards, true);
}

}  // namespace cg
