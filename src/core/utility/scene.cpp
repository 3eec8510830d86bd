/*
 * Empties a scene object by destroying its children through the engine, keeping the parent.
 */
#include "core/utility/scene.h"

#include "platform/engine.h"

namespace cg::Utility {

void cleanAllChild(GameObject& parent) {
    for (GameObject* child : parent.children()) Engine::get().destroy(*child);
}

}  // namespace cg::Utility
