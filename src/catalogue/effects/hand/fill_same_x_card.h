#pragma once
// FillSameXCard: for each goal whose column's hand slot holds no card at all (a base card counts
// as a card here), that slot draws the next card and it flies in (the hand's
// addNextCardAndCardFly of the column, started on the scene controller and waited for). A column
// without a slot is passed over.
#include "abilities/ability/effection.h"

namespace cg {

class FillSameXCard : public Effection {
    CG_CLASS(FillSameXCard, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
};

}  // namespace cg
