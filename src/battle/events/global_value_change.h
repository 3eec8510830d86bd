#pragma once
// GlobalValueChange: a battle-wide counter was changed by ChangeHowMany (negative for a spend);
// raised for put energy (PutEnergyChange).
#include "core/enums/global_value.h"
#include "events/event_data.h"

namespace cg {

class GlobalValueChange : public EventData {
    CG_CLASS(GlobalValueChange, EventData)
  public:
    GlobalValue GlobalValueType = GlobalValue::PutEnergy;
    int ChangeHowMany = 0;

    static void describe(ClassBuilder<GlobalValueChange>& c) {
        c.field("GlobalValueType", &GlobalValueChange::GlobalValueType)
            .field("ChangeHowMany", &GlobalValueChange::ChangeHowMany);
    }
};

}  // namespace cg
