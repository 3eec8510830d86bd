/*
 * Lowers the owner's put supporter count by one until a card lands close by. The put handler asks
 * for the destruction of the ability, and beforeDestroyThis then restores the count on the object
 * kept in blocked_.
 */
#include "catalogue/builtins/puts/not_putable_floor.h"

#include "battle/events/put_card_event.h"
#include "catalogue/builtins/builtin_tasks.h"
#include "core/utility/directions.h"

namespace cg {

CG_DEFINE_CLASS(NotPutableFloor)

void NotPutableFloor::start() {
    Ability::start();
    listen(EventEnums::OnPutCard, eventListenerOrder, invokeListener());
    if (auto* owner = dynamic_cast<GridObject*>(BelongTo())) {
        owner->setReceivePutSupporterCount(owner->ReceivePutSupporterCount() - 1);
        blocked_ = owner;
    }
}

void NotPutableFloor::beforeDestroyThis() {
    Ability::beforeDestroyThis();
    if (GridObject* owner = blocked_.get())
        owner->setReceivePutSupporterCount(owner->ReceivePutSupporterCount() + 1);
    blocked_.reset();
}

Task NotPutableFloor::invokeAbility(EventData& data) {
    auto* put = dynamic_cast<PutCardEvent*>(&data);
    auto* owner = dynamic_cast<GridObject*>(BelongTo());
    if (!put || !owner || IsThisDestroyed()) return Task{};
    // A put on the cell itself is distance 0 and one beside it is 1, so both lift the block; one
    // step across plus one step up is 2 and does not.
    if (Utility::getTwoPositionGridDistance(put->Position, owner->gridPosition) <= 1) lateDestroyGameObject();
    return builtin::oneFrame();
}

}  // namespace cg
