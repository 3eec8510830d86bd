#pragma once
// LetPlayerFollowerBack: the goal pieces go back to the stage deck and leave something behind.
// First the touch record's IsAllowDestNotFloorGoToOriFloor is cleared (the event must be a
// TouchEvent; another record is warned about and changes nothing). Then, for each goal piece in
// turn, its return (started on the piece) is waited for, and:
// - AddPower: the owner piece gains the goal's power (its addPower, started on the owner, waited);
// - DropThing: a vacant floor near the goal's floor (the nearest ring within 8 that has one, one
//   of it at random) gets a copy of dropWhat, which flies in from the goal's cell with the goal's
//   power as its UseTimes (started on the scene controller, waited for); whatever stands on that
//   floor is destroyed first. No vacant floor: nothing is dropped.
// The goal's power and cell are the ones it had when its return began.
//
// Named fields: inheritType, dropWhat.
#include "abilities/ability/effection.h"
#include "catalogue/effects/touch/inherit_types.h"
#include "platform/prefab_ref.h"

namespace cg {

class NotFloor;

class LetPlayerFollowerBack : public Effection {
    CG_CLASS(LetPlayerFollowerBack, Effection)
  public:
    InheritTypes inheritType = InheritTypes::AddPower;
    PrefabRef<NotFloor> dropWhat;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    static void describe(ClassBuilder<LetPlayerFollowerBack>& c);
};

}  // namespace cg
