#pragma once
// NotifyEventEffe: raises an event between the owner and each goal. Only TouchEvent acts: for
// each goal piece, a touch of kind Other (Toucher1 the owner piece, Toucher2 the goal) is raised
// as TouchEvent on the battle's notifier, started on the scene controller and waited for, then as
// AfterTouchEvent with the same record. Any other eventType (the default TurnEndEvent among them),
// or an owner that is not a piece, does nothing.
#include "abilities/ability/effection.h"
#include "events/event_enums.h"

namespace cg {

class NotifyEventEffe : public Effection {
    CG_CLASS(NotifyEventEffe, Effection)
  public:
    EventEnums eventType = EventEnums::TurnEndEvent;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    static void describe(ClassBuilder<NotifyEventEffe>& c);
};

}  // namespace cg
