/*
 * Reduces the first goal to its cell and has the hand play that column's card there with put type
 * Click.
 */
#include "catalogue/effects/hand/put_card.h"

#include "battle/hand/cards_panel.h"
#include "catalogue/effects/effect_support.h"

namespace cg {

CG_DEFINE_CLASS(PutCard)

namespace {

// Takes the cell by value, so the coroutine holds its own copy and no pointer to the goal piece.
Task putSameXCard(Vec2i cell) {
    CardsPanel* hand = CardsPanel::Single();
    if (!hand) co_return;
    co_await hand->putSameXCard(cell, PutCardTypes::Click);
}

}  // namespace

Task PutCard::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    if (goals.empty()) co_return;
    NotFloor* piece = effect_support::livePiece(goals.front());
    if (!piece) co_return;
    co_await effect_support::onSceneController(putSameXCard(piece->gridPosition), "putSameXCard");
}

}  // namespace cg
