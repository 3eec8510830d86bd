#pragma once
// ChangeAttackDamage: on an AttackEvent, Damage becomes times x (Damage + addValue), cut toward
// zero (times taken as the decimal it was written as). At once, without waiting; any other record
// is warned about and does nothing.
#include "abilities/ability/effection.h"

namespace cg {

class ChangeAttackDamage : public Effection {
    CG_CLASS(ChangeAttackDamage, Effection)
  public:
    int addValue = 0;
    float times = 1;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    // The damage that `damage` becomes.
    int changed(int damage) const;

    static void describe(ClassBuilder<ChangeAttackDamage>& c);
};

}  // namespace cg
