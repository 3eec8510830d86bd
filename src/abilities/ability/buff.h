#pragma once
// Buff: an ability that gives something to other objects while it lasts and takes it back when
// cancelled (on its destroy, among others).
#include "abilities/ability/ability.h"

namespace cg {

class Buff : public Ability {
    CG_CLASS(Buff, Ability)
  public:
    // Takes back everything the buff has given.
    virtual void cancelAbility() = 0;
};

}  // namespace cg
