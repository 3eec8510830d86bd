#pragma once
// LevelUpEvent: a piece's level changed by LevelDelta.
#include "battle/events/record_refs.h"
#include "events/event_data.h"

namespace cg {

class LevelUpEvent : public EventData {
    CG_CLASS(LevelUpEvent, EventData)
  public:
    Weak<NotFloor> Who;
    int LevelDelta = 0;

    static void describe(ClassBuilder<LevelUpEvent>& c);
};

}  // namespace cg
