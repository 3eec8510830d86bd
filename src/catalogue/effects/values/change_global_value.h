#pragma once
// ChangeGlobalValue: adds howMany to a battle-wide counter.
// Without isNotify at once and without waiting: the put energy or move energy (their setters, no
// event), the drag-put supporters (drag-putting is allowed while above 0), the battle's copper
// coins or the copper reward; the player's health is left alone.
// With isNotify only the put energy changes, through addPutEnergy (which raises PutEnergyChange
// and may end the turn), started on the application controller and waited for.
#include "abilities/ability/effection.h"
#include "core/enums/global_value.h"

namespace cg {

class ChangeGlobalValue : public Effection {
    CG_CLASS(ChangeGlobalValue, Effection)
  public:
    int howMany = 0;
    GlobalValue globalValueType = GlobalValue::PutEnergy;
    bool isNotify = false;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    static void describe(ClassBuilder<ChangeGlobalValue>& c);
};

}  // namespace cg
