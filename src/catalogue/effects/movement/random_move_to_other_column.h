#pragma once
// RandomMoveToOtherColumn: each goal piece touches its way onto a vacant floor of its own row
// (another floor than its own), drawn with the battle's generator: the touching exchange runs on
// the application controller and is waited for. A goal whose row has no other vacant floor stays.
#include "abilities/ability/effection.h"

namespace cg {

class RandomMoveToOtherColumn : public Effection {
    CG_CLASS(RandomMoveToOtherColumn, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
};

}  // namespace cg
