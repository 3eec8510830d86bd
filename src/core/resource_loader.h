#pragma once
// ResourceLoader: the one place where templates and data assets are found by name. The content
// store behind it is built once per process from the content directories and kept across scenes.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/asset.h"
#include "platform/class_registry.h"
#include "platform/content_store.h"
#include "platform/content_template.h"

namespace cg {

class ResourceLoader {
  public:
    // Loads the content directories with the given classes (which must outlive the store). A
    // problem in the content is an error (all problems are logged first).
    static void initialize(const ClassRegistry& classes,
                           const std::vector<std::filesystem::path>& directories);
    // Uses an already loaded store (tests, tools).
    static void initialize(std::unique_ptr<ContentStore> store);
    static void shutdown();
    static bool isInitialized();
    // The store; an error when not initialized.
    static ContentStore& store();

    static bool containsPrefab(std::string_view prefabName);
    // The stored template itself, or nullptr; no warning.
    static const Template* getPrefabNoWarning(std::string_view prefabName);
    // The stored data asset of that name, or nullptr.
    static std::shared_ptr<Asset> getDataAsset(std::string_view soName);
    template <typename T>
    static std::shared_ptr<T> getDataAsset(std::string_view soName) {
        return std::dynamic_pointer_cast<T>(getDataAsset(soName));
    }
};

}  // namespace cg
