#pragma once
// Shapeshift: each goal piece becomes a piece of the template dest on its cell, keeping what it
// gained or lost: the new piece's power is its own plus the goal's power minus the power the goal
// started with (its recoverPower). One frame follows.
#include "abilities/ability/effection.h"
#include "platform/prefab_ref.h"

namespace cg {

class NotFloor;

class Shapeshift : public Effection {
    CG_CLASS(Shapeshift, Effection)
  public:
    PrefabRef<NotFloor> dest;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    static void describe(ClassBuilder<Shapeshift>& c);
};

}  // namespace cg
