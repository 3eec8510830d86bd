// CardsPanel: putting a hand card on the battle grid, refreshing a hand card and exchanging two.
#include <cstdlib>

#include "battle/battle_tasks.h"
#include "battle/events/put_card_event.h"
#include "battle/floor.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "events/player_control_hold.h"
#include "platform/log.h"

namespace cg {

// Looks the card up at once but returns without waiting for the put; the handle stands for the
// running task.
TaskHandle CardsPanel::putCard(int cardIndex, Vec2i dest, PutCardTypes putCardType) {
    return BattleTasks::startOnController(checkAndPutCardCoro(getCard(cardIndex), dest, putCardType), *this,
                                          "checkAndPutCardCoro");
}

// Checks the put, carries it out through putCardCoro and then charges its cost. Every refusal
// falls through to the end, where a surviving card is set back to the middle of its slot; only a
// successful put returns earlier.
Task CardsPanel::checkAndPutCardCoro(Weak<NotFloor> card, Vec2i dest, PutCardTypes putCardType) {
    Weak<CardsPanel> self = this;
    SceneController* sc = SceneController::SC();
    Floor* floor = sc ? sc->getFloor(dest) : nullptr;
    if (Active() && card && floor) {
        PutCardSuccessInfo info = sc->isCardCanPutOnDestFloor(*card, *floor);
        if (info.IsSuccess()) {
            // Lives until co_return, so it spans the put and both payments.
            PlayerControlHold hold(gameObject().name());
            int p = info.PutEnergyCost;
            int m = info.MoveEnergyCost;
            co_await startTask(putCardCoro(card, dest, putCardType, p), "putCardCoro");
            // The battle may have ended during the put, so the controller is fetched again, and
            // held weakly because addPutEnergy waits too. Costs are subtracted: p = 2 is added as
            // -2, and move energy 5 with m = 3 becomes 2.
            Weak<SceneController> scene = SceneController::SC();
            if (scene && p > 0) co_await scene->addPutEnergy(-p);
            if (scene) scene->setMoveEnergy(scene->MoveEnergy() - m);
            co_return;
        }
        info.hintPlayerIfFail();
    } else if (card && !floor && Active()) {
        log::warn("put: there is no floor at ({}, {})", dest.x, dest.y);
    }
    if (card) card->setLocalPosition({0, 0});
    (void)self;
}

// Moves the card onto the floor between the events BeforePutCard and OnPutCard, which share one
// record. It neither checks the rules nor charges energy; checkAndPutCardCoro does both.
Task CardsPanel::putCardCoro(Weak<NotFloor> card, Vec2i dest, PutCardTypes putCardType, int putEnergyCost) {
    PlayerControlHold hold(gameObject().name());
    Weak<CardsPanel> self = this;
    SceneController* sc = SceneController::SC();
    Weak<Floor> floor = sc ? sc->getFloor(dest) : nullptr;
    if (!card || !floor) co_return;
    CardGrid* slot = slotOf(*card);
    // Read before the move, while the card still lies in its slot. A card in no slot falls back on
    // its own order, and if that is negative on dest.x, which makes the distance below 0.
    int order = slot ? slot->Order() : card->CardGridOrder();
    if (order < 0) {
        log::warn("put: \"{}\" lies in no hand slot", card->gameObject().name());
        order = dest.x;
    }
    auto record = std::make_shared<PutCardEvent>();
    record->PutCardType = putCardType;
    record->Position = dest;
    record->PutWho = card.get();
    // Taken before the move, so it is what stood on the cell beforehand, not the card being put.
    record->PutOnWhat = sc->getNotFloor(dest);
    record->CostPutEnergyOnPut = putEnergyCost;
    // Columns between slot and cell: from slot 2 to x = 5 is 3. This figure is for the event's
    // listeners; the amount charged is info.MoveEnergyCost.
    record->MoveEnergyCost = std::abs(dest.x - order);
    co_await BattleTasks::notify(EventEnums::BeforePutCard, record);
    // A listener of BeforePutCard may have removed the card or the floor. The move is then
    // skipped, but OnPutCard is still sent.
    if (card && floor)
        co_await card->startTask(card->moveAndEnterFloor(floor, TouchTypes::PutTouch), "moveAndEnterFloor");
    co_await BattleTasks::notify(EventEnums::OnPutCard, record);
    (void)self;
}

Task CardsPanel::refreshCard(int gridOrder) {
    co_await refreshCard(Weak<NotFloor>(getCard(gridOrder)));
}

Task CardsPanel::refreshCard(Weak<NotFloor> card) {
    Weak<CardsPanel> self = this;
    if (!card) co_return;
    CardGrid* slot = slotOf(*card);
    if (!slot) co_return;
    // Remembered before the card goes back to the deck, because the replacement must go to this
    // same slot.
    int order = slot->Order();
    co_await card->startTask(card->backToStageDeck(), "backToStageDeck");
    if (!self) co_return;
    co_await addNextCardAndCardFly(order);
}

Task CardsPanel::exchangeTwoCards(Weak<NotFloor> mover, int cardGridOrder) {
    co_await exchangeTwoCards(mover, Weak<CardGrid>(getCardGrid(cardGridOrder)));
}

// Moves the card to the other slot, sends that slot's card the opposite way and then records the
// new places. An empty destination makes it a plain move; the card's own slot just sets it back in
// the middle.
Task CardsPanel::exchangeTwoCards(Weak<NotFloor> mover, Weak<CardGrid> dest) {
    if (!mover || !dest) co_return;
    Weak<CardGrid> from = slotOf(*mover);
    if (from.get() == dest.get()) {
        mover->setLocalPosition({0, 0});
        co_return;
    }
    if (!from) {
        log::warn("exchange: \"{}\" lies in no hand slot", mover->gameObject().name());
        co_return;
    }
    co_await mover->Move(dest->Position(), GameController::FillTime());
    // Cards and slots can vanish during a move, so they are tested again after each wait. The
    // destination's card is read only now for the same reason.
    if (!mover || !dest || !from) co_return;
    Weak<NotFloor> other = dest->CurrentCard();
    if (other && other.get() != mover.get()) {
        co_await other->Move(from->Position(), GameController::FillTime());
        if (!mover || !dest || !from) co_return;
        if (other) placeInSlot(*other, *from);
    }
    placeInSlot(*mover, *dest);
}

}  // namespace cg
