#pragma once
// One pointer event of a gesture that a front end or the driver plays, one per frame.
#include "platform/vec.h"

namespace cg {

class PointerInput;

struct PointerStep {
    enum class Type { Press, Move, Release };
    Type type = Type::Press;
    Vec2 world;
};

// Sends the step to the pointer input.
void sendPointerStep(PointerInput& input, const PointerStep& step);

}  // namespace cg
