/*
 * Makes a card object from a template under a given parent; the overload taking a name finds the
 * template and passes it on to the other, which checks the result.
 */
#include "battle/hand/instantiate_card.h"

#include <string>

#include "battle/not_floor.h"
#include "core/resource_loader.h"
#include "platform/engine.h"
#include "platform/error.h"

namespace cg {

NotFloor& instantiateCard(const Template& prefab, GameObject& parent) {
    GameObject& object = prefab.instantiate(parent);
    NotFloor* card = object.getBehaviour<NotFloor>();
    if (!card) {
        // The object already hangs under the parent, so throwing alone would leave it there.
        Engine::get().destroy(object);
        throw GameError("template \"" + prefab.name() + "\" is not a piece");
    }
    return *card;
}

NotFloor& instantiateCard(std::string_view prefabName, GameObject& parent) {
    const Template* prefab = ResourceLoader::getPrefabNoWarning(prefabName);
    if (!prefab) throw GameError("no card template named \"" + std::string(prefabName) + "\"");
    return instantiateCard(*prefab, parent);
}

}  // namespace cg
