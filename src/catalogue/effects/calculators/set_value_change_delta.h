#pragma once
// SetValueChangeDelta: in a CalculatePowerChange calculator (eventType must name that key; any
// other, the default TurnEndEvent among them, does nothing), the change
// d = FreshValue - OriValue of the power DataChangeEvent becomes the value of calculateString with
// {0} = d: FreshValue = OriValue + d'. A formula "{0}*2" doubles every power change passing it.
// The task form is refused.
#include <string>

#include "abilities/ability/effection.h"
#include "events/event_enums.h"

namespace cg {

class SetValueChangeDelta : public Effection {
    CG_CLASS(SetValueChangeDelta, Effection)
  public:
    EventEnums eventType = EventEnums::TurnEndEvent;
    std::string calculateString = "{0}";

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
    void effect_NotIEnumerator(Entity* belongTo, const Goals& goals, EventData* eventData) override;

    static void describe(ClassBuilder<SetValueChangeDelta>& c);
};

}  // namespace cg
