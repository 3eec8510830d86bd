#pragma once
// One pointer event of a gesture that a front end or the driver plays, one per frame.
#include <string>

#include "platform/vec.h"

namespace cg {

class Engine;
class GameObject;
class PointerInput;

struct PointerStep {
    enum class Type { Press, Move, Release };
    Type type = Type::Press;
    Vec2 world;
};

// Sends the step to the pointer input.
void sendPointerStep(PointerInput& input, const PointerStep& step);

// The first active scene object named `name`, in tree order, the active scene first, then the
// persistent one; nullptr when there is none. Buttons are found by name this way.
GameObject* findInterfaceElement(Engine& engine, const std::string& name);

}  // namespace cg
