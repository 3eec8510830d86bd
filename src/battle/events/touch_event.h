#pragma once
// TouchEvent: two pieces touch, and what caused it. Announced as TouchEvent and then, once every
// listener of that has finished, as AfterTouchEvent with the same record. Listeners may clear
// IsAllowDestNotFloorGoToOriFloor: the exchange then keeps the piece on the destination from
// moving to the mover's old floor.
#include "battle/events/record_refs.h"
#include "core/enums/touch_types.h"
#include "events/event_data.h"

namespace cg {

class TouchEvent : public EventData {
    CG_CLASS(TouchEvent, EventData)
  public:
    Weak<NotFloor> Toucher1;
    Weak<NotFloor> Toucher2;
    TouchTypes TouchType = TouchTypes::Other;
    bool IsAllowDestNotFloorGoToOriFloor = true;

    // Toucher2 for Toucher1, Toucher1 for Toucher2, nothing for any other piece (and for nothing).
    NotFloor* getAnotherToucher(const NotFloor* piece) const;

    static void describe(ClassBuilder<TouchEvent>& c);
};

}  // namespace cg
