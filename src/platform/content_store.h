#pragma once
// ContentStore: every template and data asset of the content directories, read once.
//
// A content directory holds templates under "Prefabs/" and data assets under "Data/", one JSON
// file each, in any subfolders; a file's name without ".json" is the name of what it holds and is
// unique across the directory. Several directories may be given: a later one adds names and
// replaces earlier files of the same name (mods, test fixtures). docs/CONTENT.md describes the
// format.
//
// load() reads every file once, creates every data asset, builds the prototype of every template
// and resolves every reference. It never stops at a problem: each one is recorded as a
// ContentError (file, field, message) and loading goes on with the rest, so that `cardgame
// validate` can list them all. Afterwards lookups are one map access each.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/asset.h"
#include "platform/class_registry.h"
#include "platform/content_error.h"
#include "platform/content_template.h"

namespace cg {

class ContentStore {
  public:
    static constexpr std::string_view kTemplateFolder = "Prefabs";
    static constexpr std::string_view kAssetFolder = "Data";

    // `classes` must outlive the store.
    explicit ContentStore(const ClassRegistry& classes);
    ~ContentStore();
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    // Reads the directories (once per store). True when no problem was found.
    bool load(const std::vector<std::filesystem::path>& directories);
    // Like load, but a problem is an error: all problems are logged, the first is thrown.
    void loadOrThrow(const std::vector<std::filesystem::path>& directories);
    const std::vector<ContentError>& problems() const { return problems_; }
    bool isLoaded() const { return loaded_; }

    const Template* findTemplate(std::string_view name) const;
    std::shared_ptr<Asset> findAsset(std::string_view name) const;
    template <typename T>
    std::shared_ptr<T> findAsset(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(findAsset(name));
    }
    // True when `asset` is the stored asset of its name (not a run-time copy).
    bool isStored(const Asset& asset) const;

    // In load order: directories in the order given, files by path within each (a replacing file
    // takes the place of the one it replaces).
    const std::vector<const Template*>& templates() const { return templates_; }
    const std::vector<std::shared_ptr<Asset>>& assets() const { return assets_; }
    // Those in a folder (relative to the content directory, e.g. "Prefabs/Entities/Relics") or below it.
    std::vector<const Template*> templatesUnder(std::string_view folder) const;
    std::vector<std::shared_ptr<Asset>> assetsUnder(std::string_view folder) const;
    // Number of content files read.
    std::size_t fileCount() const;

  private:
    struct Entry;
    class Loader;
    const ClassRegistry& classes_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<std::string, Entry*> byName_;
    std::vector<const Template*> templates_;
    std::vector<std::shared_ptr<Asset>> assets_;
    std::vector<ContentError> problems_;
};

}  // namespace cg
