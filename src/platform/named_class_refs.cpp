/*
 * Checks classes by name along their chain of bases, so a derived class passes for its base. The
 * template and asset checks return quietly on success or null, and throw GameError otherwise.
 */
#include "platform/named_class_refs.h"

namespace cg::detail {

bool isClassNamed(const ClassInfo& cls, std::string_view name) {
    for (const ClassInfo* c = &cls; c; c = c->base())
        if (c->name() == name) return true;
    return false;
}

void checkTemplateRootNamed(const Template* t, std::string_view className) {
    // A broken template is passed over here, before its root is touched.
    if (!t || t->isBroken()) return;
    for (const auto& b : t->root().behaviours())
        if (isClassNamed(b->classInfo(), className)) return;
    throw GameError("template " + t->name() + " has no " + std::string(className) + " on its root");
}

void checkAssetNamed(const Asset* asset, std::string_view className) {
    if (asset && !isClassNamed(asset->classInfo(), className))
        throw GameError("data asset " + asset->assetName() + " is a " + std::string(asset->className()) +
                        ", not a " + std::string(className));
}

}  // namespace cg::detail
