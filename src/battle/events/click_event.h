#pragma once
// ClickEvent: the player clicked a piece.
#include "battle/events/record_refs.h"
#include "events/event_data.h"

namespace cg {

class ClickEvent : public EventData {
    CG_CLASS(ClickEvent, EventData)
  public:
    Weak<NotFloor> Clickeder;

    static void describe(ClassBuilder<ClickEvent>& c);
};

}  // namespace cg
