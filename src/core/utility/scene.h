#pragma once
// Helpers on the scene tree.
#include "platform/game_object.h"

namespace cg::Utility {

// Destroys every child scene object of `parent` (at the end of the frame).
void cleanAllChild(GameObject& parent);

}  // namespace cg::Utility
