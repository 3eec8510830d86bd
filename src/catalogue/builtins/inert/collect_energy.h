#pragma once
// CollectEnergy: listens to every turn end (first frame, order 0) and changes nothing.
// addHowManyEnergy is authored and saved but read by nothing.
#include "abilities/ability/ability.h"

namespace cg {

class CollectEnergy : public Ability {
    CG_CLASS(CollectEnergy, Ability)
  public:
    int addHowManyEnergy = 0;

    // Finishes at once.
    Task invokeAbility(EventData& data) override;

    static void describe(ClassBuilder<CollectEnergy>& c);

  protected:
    void start() override;
};

}  // namespace cg
