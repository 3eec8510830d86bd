#pragma once
// OnGameEnd: a marker behaviour; it does nothing.
#include "platform/behaviour.h"

namespace cg {

class OnGameEnd : public Behaviour {
    CG_CLASS(OnGameEnd, Behaviour)
};

}  // namespace cg
