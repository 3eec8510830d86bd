#pragma once
// PutCard: the hand card of the first goal's column is put onto the first goal, a piece, as a
// click would put it (the checked put of the hand, started on the scene controller and waited
// for). An empty slot puts nothing; a first goal that is not a live piece is passed over.
#include "abilities/ability/effection.h"

namespace cg {

class PutCard : public Effection {
    CG_CLASS(PutCard, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
};

}  // namespace cg
