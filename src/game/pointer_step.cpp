/*
 * Passes single gesture steps to the pointer input and finds scene objects by name for callers
 * that need a place to press. The two do not depend on each other and keep no state.
 */
#include "game/pointer_step.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/pointer_input.h"

namespace cg {

void sendPointerStep(PointerInput& input, const PointerStep& step) {
    switch (step.type) {
        case PointerStep::Type::Press:
            input.press(step.world);
            return;
        case PointerStep::Type::Move:
            input.move(step.world);
            return;
        case PointerStep::Type::Release:
            input.release(step.world);
            return;
    }
}

namespace {

GameObject* findNamed(GameObject& object, const std::string& name) {
    // An inactive object with the right name does not end the search; the walk goes on to its
    // children and siblings.
    if (object.name() == name && object.activeInHierarchy()) return &object;
    for (GameObject* child : object.children())
        if (GameObject* found = findNamed(*child, name)) return found;
    return nullptr;
}

}  // namespace

// Any active object can match, whether or not it is a button or under a Canvas, so a duplicate
// name earlier in the tree hides later ones.
GameObject* findInterfaceElement(Engine& engine, const std::string& name) {
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
        for (GameObject* root : scene->roots())
            if (GameObject* found = findNamed(*root, name)) return found;
    return nullptr;
}

}  // namespace cg
