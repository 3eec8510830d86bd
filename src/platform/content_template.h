#pragma once
// Template: a stored, named scene object tree loaded once from content (its prototype), from which
// scene objects are instantiated by cloning. The prototype stays outside every scene, so its
// behaviours never run; it is shared by the whole process and must not be changed.
#include <memory>
#include <string>
#include <string_view>

#include "platform/game_object.h"

namespace cg {

class Scene;

class Template {
  public:
    Template(std::string name, std::string file, std::string folder);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& name() const { return name_; }
    // The file as shown to the user ("content/Prefabs/Floor.json") and the folder it lies in,
    // relative to its content directory ("Prefabs/Entities/GridObject/NotFloors").
    const std::string& file() const { return file_; }
    const std::string& folder() const { return folder_; }
    // In `folder` or any folder below it.
    bool isUnder(std::string_view folder) const;

    // The prototype's root, named after the template.
    const GameObject& root() const { return *prototype_; }
    // A template is switched off when its root is authored inactive ("active": false); the
    // catalogues skip it, and its instances start inactive too.
    bool isSwitchedOff() const { return !prototype_->activeSelf(); }
    // The first behaviour of type T on the root, or nullptr.
    template <typename T>
    const T* component() const {
        return prototype_->getBehaviour<T>();
    }
    bool hasComponent(const ClassInfo& cls) const;

    // A detached copy of the prototype: no lifecycle hook runs until it is added to a scene
    // (Scene::add, GameObject::addChild).
    std::unique_ptr<GameObject> instantiate() const;
    // A copy added as the last child of `parent`, or as a root of `scene`.
    GameObject& instantiate(GameObject& parent) const;
    GameObject& instantiate(Scene& scene) const;

    // The template's file could not be read (its problems are reported); its root is empty.
    bool isBroken() const { return broken_; }

    // The template whose prototype root `object` is, or nullptr.
    static const Template* ofPrototype(const GameObject* object);

  private:
    friend class ContentStore;
    void setPrototype(std::unique_ptr<GameObject> root);

    std::string name_;
    std::string file_;
    std::string folder_;
    std::unique_ptr<GameObject> prototype_;
    bool broken_ = false;
};

}  // namespace cg
