#pragma once
// CollectNotFloorEvent: a piece collected another.
#include "battle/events/late_class.h"
#include "events/event_data.h"

namespace cg {

class CollectNotFloorEvent : public EventData {
    CG_CLASS(CollectNotFloorEvent, EventData)
  public:
    Weak<NotFloor> Collector;
    Weak<NotFloor> BeCollecteder;

    static void describe(ClassBuilder<CollectNotFloorEvent>& c) {
        lateReference(c, "Collector", &CollectNotFloorEvent::Collector);
        lateReference(c, "BeCollecteder", &CollectNotFloorEvent::BeCollecteder);
    }
};

}  // namespace cg
