#pragma once
// DeadEvent: a piece died; Changer caused the last change of its power (may be nothing).
#include "battle/events/record_refs.h"
#include "core/entity.h"
#include "events/event_data.h"

namespace cg {

class DeadEvent : public EventData {
    CG_CLASS(DeadEvent, EventData)
  public:
    Weak<Entity> Changer;
    Weak<NotFloor> WhoDead;

    static void describe(ClassBuilder<DeadEvent>& c);
};

}  // namespace cg
