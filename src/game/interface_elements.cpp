#include "game/interface_elements.h"

#include <string>

#include "battle/grid_object.h"
#include "game/battle_state.h"
#include "platform/engine.h"
#include "platform/pointer_input.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace cg {
namespace {
using nlohmann::json;

// Something on the object takes the pointer's press and click.
bool takesPointer(const GameObject& object) {
    Collider* collider = object.getBehaviour<Collider>();
    if (!collider || !collider->isActiveAndEnabled()) return false;
    for (const auto& b : object.behaviours())
        if (dynamic_cast<PointerHandler*>(b.get())) return true;
    return false;
}

// The first text at or below the object (a button's label).
const UiText* firstText(const GameObject& object) {
    for (UiText* text : object.getBehavioursInChildren<UiText>())
        if (text->isActiveAndEnabled()) return text;
    return nullptr;
}

json element(const GameObject& object, const std::string& path) {
    json out = json::object();
    out["name"] = object.name();
    out["path"] = path;
    const UiText* text = nullptr;
    if (takesPointer(object)) {
        out["kind"] = "button";
        text = firstText(object);
    } else if (UiText* own = object.getBehaviour<UiText>()) {
        out["kind"] = "text";
        text = own;
    } else if (object.getBehaviour<UiImage>()) {
        out["kind"] = "image";
    } else {
        out["kind"] = "panel";
    }
    if (text) out["text"] = text->text;
    // The same test as the driver's button command: a press at its position reaches it.
    out["interactable"] = object.getBehaviour<Collider>() != nullptr &&
                          PointerInput::hitTest(object.position().xy()) == &object;
    out["world"] = worldPoint(object);
    return out;
}

void collect(const GameObject& object, const std::string& parentPath, bool underCanvas, json& out) {
    if (!object.activeInHierarchy()) return;
    // Pieces and floors (on the board, in the hand or in a pile) carry their own labels.
    if (object.getBehaviour<GridObject>()) return;
    std::string path = parentPath.empty() ? object.name() : parentPath + "/" + object.name();
    bool inside = underCanvas || object.getBehaviour<Canvas>() != nullptr;
    if (inside) out.push_back(element(object, path));
    for (const GameObject* child : object.children()) collect(*child, path, inside, out);
}

}  // namespace

json interfaceElements(Engine& engine) {
    json out = json::array();
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
        for (const GameObject* root : scene->roots()) collect(*root, "", false, out);
    return out;
}

}  // namespace cg
