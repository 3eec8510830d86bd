#pragma once
// AddRecoverPowerOnAddPower: on a power change (a DataChangeEvent of Power), each goal piece
// gains recover power: percent of the change, rounded up. addRecoverPower runs on the goal and is
// waited for. Any other record is warned about and does nothing.
#include "abilities/ability/effection.h"

namespace cg {

class AddRecoverPowerOnAddPower : public Effection {
    CG_CLASS(AddRecoverPowerOnAddPower, Effection)
  public:
    float percent = 1;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    // ceil(percent x change), percent taken as the decimal it was written as.
    int recoverFor(int change) const;

    static void describe(ClassBuilder<AddRecoverPowerOnAddPower>& c);
};

}  // namespace cg
