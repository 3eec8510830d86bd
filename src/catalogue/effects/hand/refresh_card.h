#pragma once
// RefreshCard: each goal piece that lies in a hand slot goes back to the stage deck and its slot
// draws the next card (the hand's refreshCard, started on the scene controller and waited for).
#include "abilities/ability/effection.h"

namespace cg {

class RefreshCard : public Effection {
    CG_CLASS(RefreshCard, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
};

}  // namespace cg
