#pragma once
// ExtraValueChangeEvent: an effect changed a piece's extra value; Delta is the new value minus the old.
#include "battle/events/record_refs.h"
#include "events/event_data.h"

namespace cg {

class ExtraValueChangeEvent : public EventData {
    CG_CLASS(ExtraValueChangeEvent, EventData)
  public:
    Weak<NotFloor> Who;
    int Delta = 0;

    static void describe(ClassBuilder<ExtraValueChangeEvent>& c);
};

}  // namespace cg
