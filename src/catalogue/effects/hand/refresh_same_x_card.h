#pragma once
// RefreshSameXCard: for each goal, the hand card of the goal's column goes back to the stage deck
// and that slot draws the next card (the hand's refreshCard of the column, started on the scene
// controller and waited for). An empty slot refreshes nothing.
#include "abilities/ability/effection.h"

namespace cg {

class RefreshSameXCard : public Effection {
    CG_CLASS(RefreshSameXCard, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
};

}  // namespace cg
