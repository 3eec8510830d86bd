#pragma once
// ExchangeEffe: the owner piece changes places with the first goal's floor. With isTouch it is
// the touching exchange of the owner onto that floor, else the exchange without touch of the two
// cells; either runs on the application controller and is waited for. Nothing happens without a
// goal, or when the owner or the first goal is gone.
//
// Named fields: isTouch.
#include "abilities/ability/effection.h"

namespace cg {

class ExchangeEffe : public Effection {
    CG_CLASS(ExchangeEffe, Effection)
  public:
    bool isTouch = false;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    static void describe(ClassBuilder<ExchangeEffe>& c);
};

}  // namespace cg
