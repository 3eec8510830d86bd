#pragma once
// DataAsset: the base of every data asset of the game (conditions, goal getters, effects, waves,
// lists, keywords). It knows its own name and carries a free introduction text.
//
// The stored asset of a name (the one the content store read) is shared and never changed; code
// that needs to change one works on a run-time copy (cloneAsset). IsPersistent tells them apart,
// and destroying a stored asset or restoring it from a record is an error.
//
// Its saved record is its base archive (the fields of its class, then the public fields of its
// bases, among them "prefabName"); the base archive of an object that holds a data asset stores it
// through getArchive and restores a run-time copy of the named stored asset through
// initializeByArchive.
//
// The battle's singletons (the scene controller, the battle root, the application controller)
// belong to higher layers; code there reaches them through its own accessors.
#include <string>

#include "core/archive/archivable_asset.h"
#include "core/archive/archive.h"
#include "platform/asset.h"

namespace cg {

class DataAsset : public Asset, public ArchivableAsset {
    CG_CLASS(DataAsset, Asset)
  public:
    // The asset's own name: set from the stored asset's name when the content is loaded, kept by
    // run-time copies; the key "prefabName" of its saved record.
    std::string prefabName;
    // Free text shown to the player.
    std::string introduction;

    // The base archive of this asset.
    Archive getArchive() const override;
    // Sets the fields from a record (the base archive's restore). A stored asset is an error.
    void initializeByArchive(const Archive& archive) override;

    // True when this is the registry's stored asset of its name, not a run-time copy.
    bool IsPersistent() const;
    // Runs beforeDestroyThis() once and marks the asset destroyed; what holds it lets it go. A
    // stored asset cannot be destroyed: an error.
    void destroyThis();
    bool IsDestroyed() const { return destroyed_; }

    static void describe(ClassBuilder<DataAsset>& c);

  protected:
    virtual void beforeDestroyThis() {}
    // Runs once when the stored asset has been loaded, after its name is set; empty here. A
    // subclass that overrides it calls its base first.
    virtual void loaded() {}

    // An error when this is a stored asset: `what` says what was attempted.
    void refuseIfPersistent(std::string_view what) const;

  private:
    void onLoaded() final;
    bool destroyed_ = false;
};

}  // namespace cg
