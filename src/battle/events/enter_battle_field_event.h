#pragma once
// EnterBattleFieldEvent: a grid object entered the battlefield.
#include "battle/events/record_refs.h"
#include "events/event_data.h"

namespace cg {

class EnterBattleFieldEvent : public EventData {
    CG_CLASS(EnterBattleFieldEvent, EventData)
  public:
    Weak<GridObject> Who;

    static void describe(ClassBuilder<EnterBattleFieldEvent>& c);
};

}  // namespace cg
