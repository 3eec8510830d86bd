#pragma once
// SetPutEnergyCost: in a CalculatePutEnergyCost calculator, Cost becomes the value of
// calculateString with {0} = Cost. The task form does the same (its result must be whole).
#include <string>

#include "abilities/ability/effection.h"

namespace cg {

class SetPutEnergyCost : public Effection {
    CG_CLASS(SetPutEnergyCost, Effection)
  public:
    std::string calculateString = "{0}";

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
    void effect_NotIEnumerator(Entity* belongTo, const Goals& goals, EventData* eventData) override;

    static void describe(ClassBuilder<SetPutEnergyCost>& c);
};

}  // namespace cg
