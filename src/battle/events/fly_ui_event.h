#pragma once
// FlyUIEvent: a flying display item reached its destination.
#include "battle/events/late_class.h"
#include "events/event_data.h"
#include "platform/game_object.h"

namespace cg {

class FlyUIEvent : public EventData {
    CG_CLASS(FlyUIEvent, EventData)
  public:
    Weak<FlyUI> Who;
    Weak<GameObject> Dest;

    static void describe(ClassBuilder<FlyUIEvent>& c) {
        lateReference(c, "Who", &FlyUIEvent::Who);
        c.field("Dest", &FlyUIEvent::Dest);
    }
};

}  // namespace cg
