#pragma once
// AddLevel: each goal piece's levelUp(howMany), started on the application controller and waited
// for.
#include "abilities/ability/effection.h"

namespace cg {

class AddLevel : public Effection {
    CG_CLASS(AddLevel, Effection)
  public:
    int howMany = 0;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    static void describe(ClassBuilder<AddLevel>& c);
};

}  // namespace cg
