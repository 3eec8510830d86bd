#pragma once
// FlyUIEvent: a flying display item reached its destination.
#include "battle/events/record_refs.h"
#include "events/event_data.h"
#include "platform/game_object.h"

namespace cg {

class FlyUIEvent : public EventData {
    CG_CLASS(FlyUIEvent, EventData)
  public:
    Weak<FlyUI> Who;
    Weak<GameObject> Dest;

    static void describe(ClassBuilder<FlyUIEvent>& c);
};

}  // namespace cg
