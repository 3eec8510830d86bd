#pragma once
// MoveOrPutAuthority: in a CalculatePutEnergyCost calculator (isPutOrMove true), when the card
// being put or the piece on the destination floor is the owner and the other one passes
// theOtherOneFilters, the answer's OtherReason is set to setTrueOrFalse (false refuses the put).
// Nothing when the destination holds no piece or neither is the owner; nothing for moves. The
// task form is refused.
#include "abilities/ability/effection.h"
#include "abilities/filters/filter.h"

namespace cg {

class MoveOrPutAuthority : public Effection {
    CG_CLASS(MoveOrPutAuthority, Effection)
  public:
    bool isPutOrMove = false;
    FilterList theOtherOneFilters;
    bool setTrueOrFalse = false;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
    void effect_NotIEnumerator(Entity* belongTo, const Goals& goals, EventData* eventData) override;

    static void describe(ClassBuilder<MoveOrPutAuthority>& c);
};

}  // namespace cg
