#pragma once
// EnterBattleFieldEvent: a grid object entered the battlefield.
#include "battle/events/late_class.h"
#include "events/event_data.h"

namespace cg {

class EnterBattleFieldEvent : public EventData {
    CG_CLASS(EnterBattleFieldEvent, EventData)
  public:
    Weak<GridObject> Who;

    static void describe(ClassBuilder<EnterBattleFieldEvent>& c) {
        lateReference(c, "Who", &EnterBattleFieldEvent::Who);
    }
};

}  // namespace cg
