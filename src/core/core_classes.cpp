/*
 * Hands the class registry the descriptions of the object model's classes, each through its
 * staticClass(). The behaviours and the loader come first, then the data assets with the
 * persistent lists and maps, and last a function of ResourceLoader that takes part in finishing
 * templates. A class left out here is not registered by this function, so content could not rely
 * on it for that name.
 */
#include "core/core_classes.h"

#include "core/common_constants.h"
#include "core/entity.h"
#include "core/entity_attachment.h"
#include "core/extension.h"
#include "core/lists/list_kinds.h"
#include "core/registry/data_asset.h"
#include "core/registry/key_word.h"
#include "core/resource_loader.h"

namespace cg {

void registerCoreClasses(ClassRegistry& registry) {
    registry.add(Extension::staticClass());
    registry.add(Entity::staticClass());
    registry.add(EntityAttachment::staticClass());

    registry.add(ResourceLoader::staticClass());
    registry.add(CommonConstants::staticClass());

    registry.add(DataAsset::staticClass());
    registry.add(KeyWord::staticClass());
    registry.add(PersistentIntList::staticClass());
    registry.add(PersistentNotFloorList::staticClass());
    registry.add(PersistentSpriteList::staticClass());
    registry.add(PersistentTemplateList::staticClass());
    registry.add(PersistentAnyObjectList::staticClass());
    registry.add(PersistentAnyObjectStringMap::staticClass());
    registry.add(PersistentEffectionProbabilityMap::staticClass());
    registry.add(PersistentTemplateProbabilityList::staticClass());
    registry.add(PersistenAnyObjectProbabilityMap::staticClass());

    // Passes the function itself, without calling it here.
    registry.addTemplateFinisher(&ResourceLoader::nameAttachments);
}

}  // namespace cg
