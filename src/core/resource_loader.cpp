#include "core/resource_loader.h"

#include "platform/error.h"

namespace cg {
namespace {
std::unique_ptr<ContentStore> theStore;
}

void ResourceLoader::initialize(const ClassRegistry& classes,
                                const std::vector<std::filesystem::path>& directories) {
    auto store = std::make_unique<ContentStore>(classes);
    store->loadOrThrow(directories);
    theStore = std::move(store);
}

void ResourceLoader::initialize(std::unique_ptr<ContentStore> store) {
    theStore = std::move(store);
}

void ResourceLoader::shutdown() {
    theStore.reset();
}

bool ResourceLoader::isInitialized() {
    return theStore != nullptr;
}

ContentStore& ResourceLoader::store() {
    if (!theStore) throw GameError("the content has not been loaded");
    return *theStore;
}

bool ResourceLoader::containsPrefab(std::string_view prefabName) {
    return getPrefabNoWarning(prefabName) != nullptr;
}

const Template* ResourceLoader::getPrefabNoWarning(std::string_view prefabName) {
    return theStore ? theStore->findTemplate(prefabName) : nullptr;
}

std::shared_ptr<Asset> ResourceLoader::getDataAsset(std::string_view soName) {
    return theStore ? theStore->findAsset(soName) : nullptr;
}

}  // namespace cg
