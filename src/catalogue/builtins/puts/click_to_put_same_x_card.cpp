/*
 * Turns a click on the owner into a put of a matching card, and raises the owner's put supporter
 * count for as long as the ability lives. The object that was raised is remembered in supported_,
 * which ties the two halves of the count together.
 */
#include "catalogue/builtins/puts/click_to_put_same_x_card.h"

#include "battle/events/click_event.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(ClickToPutSameXCard)

void ClickToPutSameXCard::awake() {
    Ability::awake();
    listen(EventEnums::ClickEvent, eventListenerOrder, invokeListener());
    if (auto* owner = dynamic_cast<GridObject*>(BelongTo())) {
        owner->setReceivePutSupporterCount(owner->ReceivePutSupporterCount() + 1);
        supported_ = owner;
    }
}

void ClickToPutSameXCard::beforeDestroyThis() {
    Ability::beforeDestroyThis();
    // Lowers the count just on the object raised in awake; an owner that is gone, or was no
    // GridObject, needs nothing.
    if (GridObject* owner = supported_.get())
        owner->setReceivePutSupporterCount(owner->ReceivePutSupporterCount() - 1);
    supported_.reset();
}

Task ClickToPutSameXCard::invokeAbility(EventData& data) {
    auto* owner = dynamic_cast<GridObject*>(BelongTo());
    // A null owner also fails this cast, so the name is read only from a real floor.
    if (dynamic_cast<Floor*>(owner)) log::warn("{}  ClickToPutSameXCard", owner->gameObject().name());
    auto* click = dynamic_cast<ClickEvent*>(&data);
    if (!click || !owner || IsThisDestroyed() || click->Clickeder.get() != owner) return Task{};
    return owner->putSameXCard();
}

}  // namespace cg
