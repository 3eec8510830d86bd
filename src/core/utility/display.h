#pragma once
// Display helpers for numbers shown to the player.
#include <string>

#include "platform/color.h"

namespace cg::Utility {

// "+5" for a positive n, the plain decimal text otherwise ("0", "-3").
std::string getANumberAndItsSign(int n);
// Red for a negative n, green for a positive one, black for 0 (all opaque).
Color getColorOfANumber(int n);

}  // namespace cg::Utility
