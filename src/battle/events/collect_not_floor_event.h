/*
 * Holds both pieces weakly, so either may be gone when a listener reads the record; check each
 * before use.
 */
#pragma once
// CollectNotFloorEvent: a piece collected another.
#include "battle/events/record_refs.h"
#include "events/event_data.h"

namespace cg {

class CollectNotFloorEvent : public EventData {
    CG_CLASS(CollectNotFloorEvent, EventData)
  public:
    Weak<NotFloor> Collector;
    Weak<NotFloor> BeCollecteder;

    static void describe(ClassBuilder<CollectNotFloorEvent>& c);
};

}  // namespace cg
