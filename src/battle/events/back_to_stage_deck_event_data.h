#pragma once
// BackToStageDeckEventData: a piece left the battlefield back to the stage deck from LeavePosition.
#include "battle/events/record_refs.h"
#include "events/event_data.h"
#include "platform/vec.h"

namespace cg {

class BackToStageDeckEventData : public EventData {
    CG_CLASS(BackToStageDeckEventData, EventData)
  public:
    Weak<NotFloor> Who;
    Vec2i LeavePosition;

    static void describe(ClassBuilder<BackToStageDeckEventData>& c);
};

}  // namespace cg
