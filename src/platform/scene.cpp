#include "platform/scene.h"

#include "platform/engine.h"

namespace cg {

Scene::~Scene() {
    // The tasks end while every object is still whole: the locals of a task's frame (a guard that
    // gives something back to its owner) may still reach the objects of the scene.
    if (Engine* engine = Engine::tryGet()) {
        auto endTasks = [engine](auto& self, GameObject& o) -> void {
            for (auto& b : o.behaviours_) engine->scheduler().killAll(*b);
            for (auto& c : o.children_) self(self, *c);
        };
        for (auto& r : roots_) endTasks(endTasks, *r);
    }
    // Children go first so that destructors never see a half-deleted parent.
    while (!roots_.empty()) roots_.pop_back();
}

GameObject& Scene::add(std::unique_ptr<GameObject> root) {
    GameObject& r = *root;
    root->parent_ = nullptr;
    roots_.push_back(std::move(root));
    r.setScene(this);
    r.refreshActivation();
    return r;
}

GameObject& Scene::createRoot(std::string name) {
    return add(std::make_unique<GameObject>(std::move(name)));
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject* Scene::find(std::string_view path) const {
    std::string_view first = path.substr(0, path.find('/'));
    for (auto& r : roots_) {
        if (r->name() != first) continue;
        if (first.size() == path.size()) return r.get();
        if (GameObject* found = r->find(path.substr(first.size() + 1))) return found;
    }
    return nullptr;
}

}  // namespace cg
