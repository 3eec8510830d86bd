// NotFloor: level templates. A piece without level entries has one template per level, named
// with "_Lv" and the level; a piece with entries builds its variants from its own template, each
// entry's field growing by its step per level, and keeps them in the level-variant cache.
#include "battle/level_variant_cache.h"
#include "battle/not_floor.h"
#include "core/resource_loader.h"
#include "platform/clone.h"

namespace cg {

namespace {
NotFloor* pieceOf(const Template* t) {
    return t ? const_cast<NotFloor*>(t->component<NotFloor>()) : nullptr;
}
}  // namespace

Entity* NotFloor::getOneUpLevelPrefab(int wanted) {
    const Template* own = ResourceLoader::getPrefabNoWarning(prefabName);
    if (ChangeStrategysWhenAddLevel.empty() && changeStrategysWhenAddLevel_Entries.empty()) {
        if (wanted == level) return pieceOf(own);
        std::string base = prefabName.substr(0, prefabName.find("_Lv"));
        std::string name = wanted == 1 ? base : base + "_Lv" + std::to_string(wanted);
        return pieceOf(ResourceLoader::getPrefabNoWarning(name));
    }
    if (wanted == 1) return pieceOf(own);
    return buildLevelVariant(wanted);
}

Entity* NotFloor::buildLevelVariant(int wanted) {
    if (NotFloor* cached = LevelVariantCache::find(prefabName, wanted)) return cached;
    const Template* own = ResourceLoader::getPrefabNoWarning(prefabName);
    if (!own)
        throw GameError("no template named " + prefabName + " to build its level " + std::to_string(wanted));
    GameObject& copy = instantiate(own->root(), LevelVariantCache::parent());
    NotFloor* variant = copy.getBehaviour<NotFloor>();
    if (!variant) throw GameError("the template " + prefabName + " carries no NotFloor");
    variant->level = wanted;
    for (const LevelEntry& e : variant->changeStrategysWhenAddLevel_Entries) {
        int steps = e.value * (wanted - 1);
        switch (e.key) {
            case ChangeWhatWhenAddLevel::extraValue:
                variant->extraValue += steps;
                break;
            case ChangeWhatWhenAddLevel::recoverPower:
                variant->recoverPower += steps;
                break;
        }
    }
    LevelVariantCache::add(prefabName, wanted, *variant);
    return variant;
}

}  // namespace cg
