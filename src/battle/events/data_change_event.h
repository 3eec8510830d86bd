#pragma once
// DataChangeEvent: a number of OfWho goes from OriValue to FreshValue because of Changer (which
// may be nothing). Raised for power (CalculatePowerChange, then DC_Power with the same record) and
// recover power (DC_RecoverPower). Under CalculatePowerChange the calculators may change
// FreshValue; the raiser applies what they leave.
#include "battle/events/data_change_types.h"
#include "core/entity.h"
#include "events/event_data.h"

namespace cg {

class DataChangeEvent : public EventData {
    CG_CLASS(DataChangeEvent, EventData)
  public:
    DataChangeTypes ChangeType = DataChangeTypes::Power;
    int OriValue = 0;
    int FreshValue = 0;
    Weak<Entity> OfWho;
    Weak<Entity> Changer;

    static void describe(ClassBuilder<DataChangeEvent>& c) {
        c.field("ChangeType", &DataChangeEvent::ChangeType)
            .field("OriValue", &DataChangeEvent::OriValue)
            .field("FreshValue", &DataChangeEvent::FreshValue)
            .field("OfWho", &DataChangeEvent::OfWho)
            .field("Changer", &DataChangeEvent::Changer);
    }
};

}  // namespace cg
