#pragma once
// A data asset that saves itself into an Archive and restores itself from one. Its record carries
// "prefabName", the name of the stored asset it is (or was copied from), so that a restore can
// start from a run-time copy of that asset. The base archive stores a data-asset field through
// getArchive and restores it through initializeByArchive on the new copy; an asset class that
// does not implement this interface is stored by its own base archive plus "prefabName".
#include "core/archive/archive.h"

namespace cg {

class ArchivableAsset {
  public:
    virtual ~ArchivableAsset() = default;
    virtual Archive getArchive() const = 0;
    virtual void initializeByArchive(const Archive& archive) = 0;

  protected:
    ArchivableAsset() = default;
    ArchivableAsset(const ArchivableAsset&) = default;
    ArchivableAsset& operator=(const ArchivableAsset&) = default;
};

}  // namespace cg
