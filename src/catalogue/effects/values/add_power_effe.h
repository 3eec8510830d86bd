#pragma once
// AddPowerEffe: adds power to each goal piece. The amount is howMany (Fixed) or the acting
// owner's power, extra value or recover power (the owner must then be a piece), times the owner's
// use times (kept within 32 bits), negated with isSetNegative. Each goal's addPower runs as a counted task
// "AddPowerEffe.effct" on the application controller and is waited for; one frame follows.
#include <optional>

#include "abilities/ability/effection.h"
#include "abilities/values/value_strategy.h"

namespace cg {

class AddPowerEffe : public Effection {
    CG_CLASS(AddPowerEffe, Effection)
  public:
    int howMany = 0;
    bool isNeedFlotage = true;
    ValueStrategy changeValueStrategy = ValueStrategy::Fixed;
    bool isSetNegative = false;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    // The change each goal gets, or nothing when the owner cannot give it.
    std::optional<int> delta(Entity* owner) const;

    static void describe(ClassBuilder<AddPowerEffe>& c);
};

}  // namespace cg
