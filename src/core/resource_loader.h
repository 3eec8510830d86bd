#pragma once
// ResourceLoader: the one place where templates and data assets are found by name.
//
// Process-wide part (static): the content store, built once from the content directories and
// kept across scenes, with the maps the registry builds over it once (every keyword by its word,
// the template names of the entity attachments). Lookups by name work in every scene, with or
// without a registry object.
//
// Per-scene part: a ResourceLoader behaviour on a scene object (ResourceLoader::Single()). It
// keeps the scene's hidden working copies of entity templates under its child
// "EntityPrefabsCache" (switched off when the registry object wakes up, so nothing under it
// runs) and the scene's level variants of pieces under `oneUpLevelPreafabsCacheTrans`. Both
// caches end with the scene.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/registry/key_word.h"
#include "core/registry/prefab_source.h"
#include "platform/asset.h"
#include "platform/behaviour.h"
#include "platform/class_registry.h"
#include "platform/content_store.h"
#include "platform/content_template.h"

namespace cg {

class Entity;

class ResourceLoader : public Behaviour {
    CG_CLASS(ResourceLoader, Behaviour)
  public:
    using KeyWordMap = std::unordered_map<std::string, std::shared_ptr<KeyWord>>;

    static constexpr std::string_view kEntityPrefabsCacheName = "EntityPrefabsCache";
    // The node made for level variants when none is authored (inactive, like the entity cache).
    static constexpr std::string_view kOneUpLevelPrefabsCacheName = "OneUpLevelPrefabsCache";
    static constexpr std::string_view kEntityAttachmentFolder = "Prefabs/EntityAttachmentPrefabs";

    // The template finisher (ClassRegistry) that names attachments after their template, before
    // any other template nests a copy: an attachment template under kEntityAttachmentFolder names
    // its root attachments after itself, and one without a root attachment names those deeper
    // down "Template*Object". registerCoreClasses adds it.
    static void nameAttachments(const Template& t, GameObject& prototype);

    // Authored: the node under which the scene's level variants live.
    Weak<GameObject> oneUpLevelPreafabsCacheTrans;

    // Loads the content directories with the given classes (which must outlive the store) and
    // builds the registry over it. A problem in the content, a duplicate keyword, is an error
    // (every content problem is logged first).
    static void initialize(const ClassRegistry& classes,
                           const std::vector<std::filesystem::path>& directories);
    // Uses an already loaded store (tests, tools); builds the registry over it.
    static void initialize(std::unique_ptr<ContentStore> store);
    static void shutdown();
    static bool isInitialized();
    // The store; an error when not initialized.
    static ContentStore& store();

    // The registry object of the current scene, or nullptr.
    static ResourceLoader* Single();

    static bool containsPrefab(std::string_view prefabName);
    // The template to instantiate from. For a template whose root carries an entity, in a scene
    // with a registry object: that scene's hidden working copy (made on first use). Otherwise the
    // stored template. A missing name logs a warning (the name) and gives an empty source.
    static PrefabSource getPrefab(std::string_view prefabName);
    // The stored template itself, or nullptr; no warning.
    static const Template* getPrefabNoWarning(std::string_view prefabName);
    // The stored data asset of that name, or nullptr.
    static std::shared_ptr<Asset> getDataAsset(std::string_view soName);
    template <typename T>
    static std::shared_ptr<T> getDataAsset(std::string_view soName) {
        return std::dynamic_pointer_cast<T>(getDataAsset(soName));
    }
    // Every KeyWord by its word (empty before the content is loaded).
    static const KeyWordMap& KeyWords();

    // Level variants of the current scene. Adding moves `ins` under the level-variant node and
    // keeps it under (its prefabName, its level). Errors: no registry object in the scene, `ins`
    // is the scene's working copy of its template ("不能把硬盘里的加进去"), or a variant of that
    // name and level is kept already.
    static void AddToOneUpLevelPrefabsCache(Entity& ins);
    // The kept variant, or nullptr (also without a registry object); no warning.
    static Entity* getOneUpLevelPrefab(std::string_view oneLevelPrefabName, int needLevel);
    // The node under which level variants are built and kept (nullptr without a registry object).
    static GameObject* OneUpLevelPrefabsCacheTrans();

    // Stored resources by folder, relative to the content directory ("Prefabs/Entities/Relics").
    // T is Template (the templates), a data asset class (those assets of that class), or a
    // behaviour class (that component on the root of each template that has one).
    // getResourceAll: all of them in that folder and below, in load order, as a new list.
    // getResource(path): the one named by the last part of the path, when it lies in the folder
    // the path names (or below it) and is of that type; else nothing.
    template <typename T>
    static auto getResourceAll(std::string_view folder);
    template <typename T>
    static auto getResource(std::string_view path);

    static void describe(ClassBuilder<ResourceLoader>& c);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    GameObject& EntityPrefabsCacheTrans();
    GameObject& levelVariantNode();
    // Splits "A/B/Name" into the folder "A/B" and the name.
    static std::pair<std::string_view, std::string_view> splitPath(std::string_view path);
    static bool assetUnder(const Asset& asset, std::string_view folder);

    std::unordered_map<std::string, Weak<GameObject>> entityPrefabsCache;
    Weak<GameObject> entityPrefabsCacheTrans;
    std::unordered_map<std::string, std::map<int, Weak<Entity>>> oneUpLevelPrefabs;
};

template <typename T>
auto ResourceLoader::getResourceAll(std::string_view folder) {
    if constexpr (std::is_same_v<T, Template>) {
        return isInitialized() ? store().templatesUnder(folder) : std::vector<const Template*>{};
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        std::vector<std::shared_ptr<T>> out;
        if (!isInitialized()) return out;
        for (const auto& a : store().assetsUnder(folder))
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    } else {
        static_assert(std::is_base_of_v<Behaviour, T>,
                      "a resource is a Template, a data asset or a component");
        std::vector<const T*> out;
        if (!isInitialized()) return out;
        for (const Template* t : store().templatesUnder(folder))
            if (const T* c = t->component<T>()) out.push_back(c);
        return out;
    }
}

template <typename T>
auto ResourceLoader::getResource(std::string_view path) {
    auto [folder, name] = splitPath(path);
    if constexpr (std::is_same_v<T, Template>) {
        const Template* t = getPrefabNoWarning(name);
        return t && t->isUnder(folder) ? t : nullptr;
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        std::shared_ptr<T> a = getDataAsset<T>(name);
        return a && assetUnder(*a, folder) ? a : nullptr;
    } else {
        static_assert(std::is_base_of_v<Behaviour, T>,
                      "a resource is a Template, a data asset or a component");
        const Template* t = getPrefabNoWarning(name);
        return t && t->isUnder(folder) ? t->component<T>() : nullptr;
    }
}

}  // namespace cg
