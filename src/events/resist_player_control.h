#pragma once
// ResisitPlayerControl: while its scene object is shown, the player may not act; the resistor is
// named after the scene object. A panel carrying it blocks battle input while it is open.
#include "platform/behaviour.h"

namespace cg {

class ResisitPlayerControl : public Behaviour {
    CG_CLASS(ResisitPlayerControl, Behaviour)
  protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace cg
