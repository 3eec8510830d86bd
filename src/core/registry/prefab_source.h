#pragma once
// PrefabSource: what ResourceLoader::getPrefab hands out, the object to instantiate a template
// from. It is one of two things:
//   - the stored template itself (its prototype, shared by the process and never changed), or
//   - the current scene's hidden working copy of an entity template: an inactive copy kept by the
//     scene's ResourceLoader. Changes made to it at run time (workingCopy(), mutableComponent())
//     are seen by everything instantiated from it later in that scene.
// Either way instantiating is one clone of the tree. A source whose working copy was destroyed
// reads as empty.
#include <memory>
#include <string_view>

#include "platform/content_template.h"
#include "platform/game_object.h"

namespace cg {

class Scene;

class PrefabSource {
  public:
    PrefabSource() = default;
    static PrefabSource stored(const Template& t);
    static PrefabSource workingCopy(const Template& t, GameObject& copy);

    explicit operator bool() const { return root() != nullptr; }
    // The template the source belongs to, either way.
    const Template* storedTemplate() const { return template_; }
    std::string_view name() const {
        return template_ ? std::string_view(template_->name()) : std::string_view();
    }
    bool isWorkingCopy() const { return copy_.isSet(); }
    // The working copy (nullptr for a stored template or once the copy is gone).
    GameObject* workingCopy() const { return copy_.get(); }
    // The object instantiation clones: the working copy, or the stored prototype's root.
    const GameObject* root() const;

    // The first T on the root, or nullptr.
    template <typename T>
    const T* component() const {
        const GameObject* r = root();
        return r ? r->getBehaviour<T>() : nullptr;
    }
    // The first T on the working copy's root, to change it; nullptr for a stored template.
    template <typename T>
    T* mutableComponent() const {
        GameObject* c = workingCopy();
        return c ? c->getBehaviour<T>() : nullptr;
    }

    // A detached copy (no lifecycle hook runs until it enters a scene); an empty source is an error.
    std::unique_ptr<GameObject> instantiate() const;
    // A copy added as the last child of `parent`, or as a root of `scene`.
    GameObject& instantiate(GameObject& parent) const;
    GameObject& instantiate(Scene& scene) const;

    friend bool operator==(const PrefabSource& a, const PrefabSource& b) { return a.root() == b.root(); }

  private:
    const Template* template_ = nullptr;
    Weak<GameObject> copy_;
};

}  // namespace cg
