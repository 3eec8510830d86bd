/*
 * Gives each template a prototype tree and keeps a process-wide table that leads from a
 * prototype's root back to its template. Entries are made in setPrototype and leave in
 * setPrototype or the destructor, so a lookup by address finds living templates only. Instances
 * are made by cloning the tree; the overloads then hand the copy to a parent or a scene.
 */
#include "platform/content_template.h"

#include <unordered_map>

#include "platform/clone.h"
#include "platform/prefab_ref.h"
#include "platform/scene.h"

namespace cg {
namespace {
std::unordered_map<const GameObject*, const Template*>& prototypes() {
    static std::unordered_map<const GameObject*, const Template*> map;
    return map;
}
}  // namespace

Template::Template(std::string name, std::string file, std::string folder)
    : name_(std::move(name)), file_(std::move(file)), folder_(std::move(folder)) {
    // An empty root from the start keeps prototype_ non-null, which root() and hasComponent rely
    // on.
    setPrototype(std::make_unique<GameObject>(name_));
}

Template::~Template() {
    prototypes().erase(prototype_.get());
}

void Template::setPrototype(std::unique_ptr<GameObject> root) {
    // The old root's entry goes while its address is still known; the assignment below frees that
    // object.
    if (prototype_) prototypes().erase(prototype_.get());
    prototype_ = std::move(root);
    prototype_->setName(name_);
    prototypes()[prototype_.get()] = this;
}

bool Template::isUnder(std::string_view folder) const {
    if (!folder_.starts_with(folder)) return false;
    // The prefix must end at a folder boundary: "Prefabs/Ent" does not match "Prefabs/Entities",
    // whose character 11 is 'i', not '/'.
    return folder_.size() == folder.size() || folder.empty() || folder_[folder.size()] == '/';
}

bool Template::hasComponent(const ClassInfo& cls) const {
    for (const auto& b : prototype_->behaviours())
        if (b->classInfo().isA(cls)) return true;
    return false;
}

std::unique_ptr<GameObject> Template::instantiate() const {
    return cloneTree(*prototype_);
}

GameObject& Template::instantiate(GameObject& parent) const {
    return parent.addChild(instantiate());
}

GameObject& Template::instantiate(Scene& scene) const {
    return scene.add(instantiate());
}

const Template* Template::ofPrototype(const GameObject* object) {
    auto it = prototypes().find(object);
    return it == prototypes().end() ? nullptr : it->second;
}

namespace detail {
void checkTemplateRoot(const Template* t, const ClassInfo& cls) {
    if (t && !t->isBroken() && !t->hasComponent(cls))
        throw GameError("template " + t->name() + " has no " + std::string(cls.name()) + " on its root");
}
}  // namespace detail

}  // namespace cg
