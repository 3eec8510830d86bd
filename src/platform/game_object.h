#pragma once
// GameObject: a node of the scene tree. It owns its children (in sibling order) and its
// behaviours (in attach order), and carries a 2D transform with depth (position, scale, z rotation).
// An object outside any scene (a template's prototype) is inert: its behaviours get no lifecycle
// calls until the tree is added to a scene.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/behaviour.h"
#include "platform/inline_list.h"
#include "platform/object.h"
#include "platform/symbol.h"
#include "platform/value.h"
#include "platform/vec.h"

namespace cg {

class Scene;

class GameObject final : public Object {
  public:
    // Behaviours in attach order; the first three live inside the object.
    using BehaviourList = InlineList<std::unique_ptr<Behaviour>, 3>;

    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Active flags: the object's own, and whether it and all its ancestors are active in a scene.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Scene* scene() const { return scene_; }
    bool isDestroyPending() const { return destroyPending_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_.at(index); }
    std::vector<GameObject*> children() const;
    // Adds a detached object as the last child; returns it.
    GameObject& addChild(std::unique_ptr<GameObject> child);
    GameObject& createChild(std::string name);
    // Room for that many children and behaviours ahead of adding them (a copy knows the counts).
    void reserve(std::size_t children, std::size_t behaviours) {
        children_.reserve(children);
        behaviours_.reserve(behaviours);
    }
    // Moves this object under `newParent` as its last child (nullptr: a root of its scene).
    // With worldPositionStays the world position is kept, else the local one.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    // Takes this object out of its parent (or scene) and hands ownership to the caller.
    std::unique_ptr<GameObject> detach();
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // The direct child with that name, or nullptr.
    GameObject* findChild(std::string_view name) const;
    // A descendant by path of child names separated by '/', or nullptr.
    GameObject* find(std::string_view path) const;
    bool isChildOf(const GameObject& ancestor) const;  // true for the object itself too

    // Transform. Positions carry depth in z; rotation is about z in degrees.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 position() const;
    void setPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 lossyScale() const;
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    float rotation() const;
    Vec3 transformPoint(Vec3 local) const;  // local point of this object to world
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Behaviours.
    template <typename T, typename... Args>
    T& addBehaviour(Args&&... args) {
        return static_cast<T&>(addBehaviour(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Behaviour& addBehaviour(std::unique_ptr<Behaviour> behaviour);
    const BehaviourList& behaviours() const { return behaviours_; }
    template <typename T>
    T* getBehaviour() const {
        for (auto& b : behaviours_)
            if (auto t = behaviourAs<T>(b.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getBehaviours() const {
        std::vector<T*> out;
        for (auto& b : behaviours_)
            if (auto t = behaviourAs<T>(b.get())) out.push_back(t);
        return out;
    }
    // The behaviour as a T, or nullptr. A class declared with CG_CLASS is recognised by its class
    // table (a walk up the bases, much cheaper than a failing dynamic_cast); others by dynamic_cast.
    template <typename T>
    static T* behaviourAs(Behaviour* b) {
        if constexpr (requires { typename T::DeclaredClass; }) {
            if constexpr (std::is_same_v<typename T::DeclaredClass, std::remove_cv_t<T>>)
                return b->classInfo().isA(T::staticClass()) ? static_cast<T*>(b) : nullptr;
            else
                return dynamic_cast<T*>(b);
        } else {
            return dynamic_cast<T*>(b);
        }
    }
    // This object first, then descendants depth first; inactive objects are skipped unless asked.
    template <typename T>
    T* getBehaviourInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInTree()) return nullptr;
        if (auto t = getBehaviour<T>()) return t;
        for (auto& c : children_)
            if (auto t = c->getBehaviourInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getBehavioursInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <typename T>
    T* getBehaviourInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto t = o->getBehaviour<T>()) return t;
        return nullptr;
    }

    // Calls the operation `name` on every behaviour of this subtree that has one: depth first in
    // child order, behaviours in attach order, inactive objects included. Objects added while the
    // message travels do not receive it; objects destroyed meanwhile are skipped.
    void broadcast(Symbol name, std::span<const Value> args = {});
    void broadcast(std::string_view name, std::span<const Value> args = {}) { broadcast(Symbol(name), args); }

  private:
    friend class Engine;
    friend class Scene;
    template <typename T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInTree()) return;
        for (auto& b : behaviours_)
            if (auto t = behaviourAs<T>(b.get())) out.push_back(t);
        for (auto& c : children_) c->collectInChildren<T>(out, includeInactive);
    }
    // Active ignoring scene membership (so prototypes can be searched too).
    bool activeInTree() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (!o->activeSelf_) return false;
        return true;
    }
    std::vector<std::unique_ptr<GameObject>>& siblings();
    void setScene(Scene* scene);
    // Recomputes activeInHierarchy below this object and runs awake/enable/disable hooks.
    void refreshActivation();
    // Keep receiverMask_ up to date: after something was added (the bits join this object and
    // its ancestors) and after something was removed (recomputed upwards while it changes).
    void addReceiverBits(std::uint64_t bits);
    void recomputeReceiverMask();

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    BehaviourList behaviours_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    // The operation names (Symbol::maskBit) that behaviours of this subtree answer: broadcasts
    // skip subtrees without the message's bit.
    std::uint64_t receiverMask_ = 0;
};

}  // namespace cg
