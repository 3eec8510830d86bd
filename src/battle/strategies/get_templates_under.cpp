/*
 * Lists the templates of a fixed folder as items, with one shared helper doing the lookup and the
 * name filter for both strategies.
 */
#include "battle/strategies/get_templates_under.h"

#include "core/resource_loader.h"
#include "platform/content_store.h"
#include "platform/content_template.h"

namespace cg {

CG_DEFINE_CLASS(GetStartRelicSource)
CG_DEFINE_CLASS(GetForeverBlessingResource)

std::vector<GameItem> templatesUnderFolder(std::string_view folder) {
    std::vector<GameItem> out;
    // The store is reached only after this check; before the loader is initialized the result is
    // simply empty.
    if (!ResourceLoader::isInitialized()) return out;
    for (const Template* t : ResourceLoader::store().templatesUnder(folder))
        if (t && !t->name().starts_with("_")) out.push_back(GameItem{t, {}, {}, {}});
    return out;
}

// Appends to the list and leaves what it already holds.
void GetStartRelicSource::addToList(std::vector<GameItem>& list) {
    for (GameItem& item : templatesUnderFolder("Prefabs/Entities/Relics")) list.push_back(std::move(item));
}

void GetForeverBlessingResource::addToList(std::vector<GameItem>& list) {
    for (GameItem& item : templatesUnderFolder("Prefabs/Entities/ForeverBlessings"))
        list.push_back(std::move(item));
}

}  // namespace cg
