#include "platform/asset.h"

#include <typeinfo>

namespace cg {

const ClassInfo& Asset::staticClass() {
    static const ClassInfo info("Asset", nullptr, nullptr);
    return info;
}

Asset::Asset() = default;

Asset::~Asset() = default;

std::shared_ptr<Asset> Asset::clone() const {
    const ClassInfo& info = classInfo();
    std::shared_ptr<Asset> copy(static_cast<Asset*>(info.createObject().release()));
    const Asset& made = *copy;
    if (typeid(made) != typeid(*this))
        throw GameError("cannot copy a data asset of class " + std::string(typeid(*this).name()) +
                        ": it does not declare itself with CG_CLASS");
    for (const FieldInfo* f : info.fields())
        f->kind().copy(f->address(static_cast<Object*>(copy.get())),
                       f->address(static_cast<const Object*>(this)), nullptr);
    copy->assetName_ = assetName_;
    return copy;
}

namespace detail {
std::shared_ptr<Asset> shareAsset(Object* object) {
    if (!object) return nullptr;
    auto* asset = dynamic_cast<Asset*>(object);
    if (!asset) throw GameError("value is not a data asset");
    std::shared_ptr<Asset> shared = asset->weak_from_this().lock();
    if (!shared) throw GameError("data asset " + asset->assetName() + " is not shared");
    return shared;
}
}  // namespace detail

}  // namespace cg
