/*
 * Finds level variants by template name and level through weak references, so a destroyed variant
 * reads as missing and its entry is dropped on lookup.
 */
#include "battle/level_variant_cache.h"

#include "battle/not_floor.h"
#include "platform/engine.h"

namespace cg {

NotFloor* LevelVariantCache::find(const std::string& prefabName, int level) {
    auto it = variants_.find({prefabName, level});
    if (it == variants_.end()) return nullptr;
    NotFloor* variant = it->second.get();
    if (!variant) variants_.erase(it);
    return variant;
}

void LevelVariantCache::add(const std::string& prefabName, int level, NotFloor& variant) {
    variants_[{prefabName, level}] = &variant;
}

GameObject& LevelVariantCache::parent() {
    // A holder already marked for destruction counts as missing, so new variants do not go down
    // with it.
    if (GameObject* h = holder_.get(); h && !h->isDestroyPending()) return *h;
    GameObject& made = Engine::get().activeScene().createRoot("EntityPrefabsCache");
    made.setActive(false);
    holder_ = &made;
    return made;
}

}  // namespace cg
