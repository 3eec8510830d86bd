#include "abilities/goals/get_touch_event_another_toucher.h"

#include "battle/events/touch_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetTouchEventAnotherToucher)

NotFloor* GetTouchEventAnotherToucher::anotherToucher(const TouchEvent& record, const Entity* belongTo) {
    // A toucher that is gone reads as nothing, which is not the owner.
    NotFloor* first = record.Toucher1.get();
    if (first != belongTo) return first;
    NotFloor* second = record.Toucher2.get();
    if (second != belongTo) return second;
    return nullptr;
}

void GetTouchEventAnotherToucher::get(GridObjectList& returnData, Entity* belongTo,
                                      EventData* eventData) const {
    if (auto* record = transClass<TouchEvent>(eventData)) add(returnData, anotherToucher(*record, belongTo));
}

}  // namespace cg
