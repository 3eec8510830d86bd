/*
 * Saves, restores and destroys data assets. The two changing operations, initializeByArchive and
 * destroyThis, first pass refuseIfPersistent, which asks the content store whether this very
 * object is stored. With no store installed nothing counts as stored, so the guard lets everything
 * through.
 */
#include "core/registry/data_asset.h"

#include "core/archive/base_archive.h"
#include "core/resource_loader.h"
#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(DataAsset)

void DataAsset::describe(ClassBuilder<DataAsset>& c) {
    c.field("prefabName", &DataAsset::prefabName)
        .field("introduction", &DataAsset::introduction)
        .property("IsPersistent", &DataAsset::IsPersistent);
}

Archive DataAsset::getArchive() const {
    return getBaseArchive(*this, classInfo());
}

void DataAsset::initializeByArchive(const Archive& archive) {
    refuseIfPersistent("initializeByArchive");
    initializeByBaseArchive(*this, classInfo(), archive);
}

bool DataAsset::IsPersistent() const {
    return ResourceLoader::isInitialized() && ResourceLoader::store().isStored(*this);
}

void DataAsset::refuseIfPersistent(std::string_view what) const {
    if (IsPersistent())
        throw GameError("硬盘里的DataAsset不能被改变(" + std::string(what) + "): " + prefabName);
}

void DataAsset::destroyThis() {
    refuseIfPersistent("destroyThis");
    // A repeated call ends here; the flag is set only after the hook, which still sees
    // IsDestroyed() false.
    if (destroyed_) return;
    beforeDestroyThis();
    destroyed_ = true;
}

void DataAsset::onLoaded() {
    // The name comes first because loaded() overrides put it in their messages.
    prefabName = assetName();
    loaded();
}

}  // namespace cg
