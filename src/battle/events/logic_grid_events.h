#pragma once
// Records of a piece taking (OnLogicEnter) or giving up (OnLogicLeave) its cell in the grid table;
// both go to the calculators.
#include "battle/events/record_refs.h"
#include "events/event_data.h"

namespace cg {

class LogicEnterGridEvent : public EventData {
    CG_CLASS(LogicEnterGridEvent, EventData)
  public:
    Weak<NotFloor> Who;
    Weak<Floor> EnterWhere;

    static void describe(ClassBuilder<LogicEnterGridEvent>& c);
};

class LogicLeaveGridEvent : public EventData {
    CG_CLASS(LogicLeaveGridEvent, EventData)
  public:
    Weak<NotFloor> Who;
    Weak<Floor> LeaveWhere;

    static void describe(ClassBuilder<LogicLeaveGridEvent>& c);
};

}  // namespace cg
