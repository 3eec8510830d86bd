#pragma once
// Scene: a named set of root objects. The engine has one active scene and one persistent scene
// whose objects survive scene changes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"

namespace cg {

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // Adds a detached tree as the last root; its behaviours wake up when active. Returns it.
    GameObject& add(std::unique_ptr<GameObject> root);
    GameObject& createRoot(std::string name);
    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t index) const { return *roots_.at(index); }
    std::vector<GameObject*> roots() const;
    // The first root with that name (or a path below it: "Root/Child"), or nullptr.
    GameObject* find(std::string_view path) const;
    template <typename T>
    T* findBehaviour(bool includeInactive = false) const {
        for (auto& r : roots_)
            if (auto t = r->getBehaviourInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> findBehaviours(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_)
            for (T* t : r->getBehavioursInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

  private:
    friend class GameObject;
    friend class Engine;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace cg
