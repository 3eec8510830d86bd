/*
 * Picks the object tree a template is instantiated from and clones it. The placing overloads both
 * go through the detached instantiate(), so root() alone decides between copy and prototype.
 */
#include "core/registry/prefab_source.h"

#include "platform/clone.h"
#include "platform/error.h"
#include "platform/scene.h"

namespace cg {

PrefabSource PrefabSource::stored(const Template& t) {
    PrefabSource s;
    s.template_ = &t;
    return s;
}

PrefabSource PrefabSource::workingCopy(const Template& t, GameObject& copy) {
    PrefabSource s;
    s.template_ = &t;
    s.copy_ = &copy;
    return s;
}

const GameObject* PrefabSource::root() const {
    // A destroyed copy still counts as set but gives nullptr, so the source turns empty instead of
    // falling back to the prototype.
    if (copy_.isSet()) return copy_.get();
    return template_ ? &template_->root() : nullptr;
}

std::unique_ptr<GameObject> PrefabSource::instantiate() const {
    const GameObject* r = root();
    if (!r) throw GameError("no template to instantiate from");
    return cloneTree(*r);
}

GameObject& PrefabSource::instantiate(GameObject& parent) const {
    return parent.addChild(instantiate());
}

GameObject& PrefabSource::instantiate(Scene& scene) const {
    return scene.add(instantiate());
}

}  // namespace cg
