#pragma once
// Cloning scene object trees: instantiation of templates and copies of live objects.
//
// A clone copies, for every object of the tree, its name, active flag and transform, and for
// every behaviour its class, its enabled flag and its declared fields (class_info.h). A reference
// to an object or behaviour inside the tree points at its copy; any other reference (another
// tree, a data asset, a template) stays as it is. The copy is detached: no lifecycle hook runs
// until it is added to a scene, where it wakes up like any new tree.
#include <memory>

#include "platform/game_object.h"

namespace cg {

class Scene;

std::unique_ptr<GameObject> cloneTree(const GameObject& source);

// A copy added as the last child of `parent` (its local transform kept), or as a root of `scene`.
GameObject& instantiate(const GameObject& source, GameObject& parent);
GameObject& instantiate(const GameObject& source, Scene& scene);

}  // namespace cg
