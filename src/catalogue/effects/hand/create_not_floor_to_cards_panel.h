#pragma once
// CreateNotFloorToCardsPanel: a copy of createWhat is made in the hand slot of the owner card, with
// useTimes as its UseTimes; at once, without waiting. An owner outside the slots, or no
// createWhat, makes nothing.
//
// Named fields: createWhat, useTimes.
#include "abilities/ability/effection.h"
#include "platform/prefab_ref.h"

namespace cg {

class NotFloor;

class CreateNotFloorToCardsPanel : public Effection {
    CG_CLASS(CreateNotFloorToCardsPanel, Effection)
  public:
    PrefabRef<NotFloor> createWhat;
    int useTimes = 1;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    static void describe(ClassBuilder<CreateNotFloorToCardsPanel>& c);
};

}  // namespace cg
