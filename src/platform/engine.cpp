/*
 * Runs the frame: clocks, fixed steps, first starts, updates, deferred calls, due tasks, then
 * destroys, in that order. A behaviour registers into the starting roster, and tick moves it to
 * the two update rosters when it starts. Rosters are walked by index while hooks may add or remove
 * entries, so removal leaves a null slot and compacting waits for the end of the frame. Destroys
 * are flagged and queued, and a scene load runs as a task owned by the persistent scene.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/scratch_list.h"

namespace cg {
namespace {
Engine* currentEngine = nullptr;

// Owns the scene-load tasks; lives in the persistent scene.
class SceneLoader final : public Behaviour {};
}  // namespace

Engine::Engine() {
    if (currentEngine) throw GameError("only one engine may live at a time");
    currentEngine = this;
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad");
    activeScene_ = std::make_unique<Scene>("Empty");
}

Engine::~Engine() {
    // The scenes go while currentEngine is still set, so code run by their teardown can still call
    // get().
    activeScene_.reset();
    persistentScene_.reset();
    currentEngine = nullptr;
}

Engine& Engine::get() {
    if (!currentEngine) throw GameError("no engine is running");
    return *currentEngine;
}

Engine* Engine::tryGet() {
    return currentEngine;
}

void Engine::Roster::add(Behaviour& b, std::size_t Behaviour::*index) {
    b.*index = items.size();
    items.push_back(&b);
}

void Engine::Roster::remove(Behaviour& b, std::size_t Behaviour::*index) {
    if (b.*index == static_cast<std::size_t>(-1)) return;
    // The slot is emptied, not erased: shifting the others would make the index loops in tick skip
    // behaviours.
    items[b.*index] = nullptr;
    b.*index = static_cast<std::size_t>(-1);
    ++freeSlots;
}

void Engine::Roster::compact(std::size_t Behaviour::*index) {
    // The loops skip free slots; squeeze them out once they are a fair share of the roster.
    if (freeSlots == 0 || freeSlots * 4 < items.size()) return;
    // With 8 slots, 1 free is left alone (4 < 8) and 2 free are squeezed out (8 is not less than
    // 8). Survivors move down in place, so their order is kept.
    std::size_t out = 0;
    for (Behaviour* b : items) {
        if (!b) continue;
        b->*index = out;
        items[out++] = b;
    }
    items.resize(out);
    freeSlots = 0;
}

void Engine::registerBehaviour(Behaviour& b) {
    if (b.registered_) return;
    b.registered_ = true;
    ++registeredCount_;
    starting_.add(b, &Behaviour::startIndex_);
}

void Engine::unregisterBehaviour(Behaviour& b) {
    if (!b.registered_) return;
    b.registered_ = false;
    --registeredCount_;
    starting_.remove(b, &Behaviour::startIndex_);
    updating_.remove(b, &Behaviour::updateIndex_);
    fixedUpdating_.remove(b, &Behaviour::fixedUpdateIndex_);
}

void Engine::stopUpdates(Behaviour& b) {
    updating_.remove(b, &Behaviour::updateIndex_);
}

void Engine::stopFixedUpdates(Behaviour& b) {
    fixedUpdating_.remove(b, &Behaviour::fixedUpdateIndex_);
}

// Moves behaviours to new slots, so it must not run while a loop walks a roster by index.
void Engine::compactRegistry() {
    starting_.compact(&Behaviour::startIndex_);
    updating_.compact(&Behaviour::updateIndex_);
    fixedUpdating_.compact(&Behaviour::fixedUpdateIndex_);
}

void Engine::tick(float realSeconds) {
    ++frameCount_;
    unscaledDeltaTime_ = realSeconds;
    deltaTime_ = realSeconds * timeScale_;
    time_ += deltaTime_;
    sceneTime_ += deltaTime_;
    scheduler_.setClock(frameCount_, time_);
    // Started, active and enabled (Behaviour::isActiveAndEnabled, written out for the loops).
    auto runs = [](const Behaviour& b) {
        return b.started_ && b.enableCalled_ && b.enabled_ && b.gameObject_ &&
               b.gameObject_->activeInHierarchy() && !b.destroyPending_;
    };

    // Fixed steps catch up with game time.
    while (fixedTime_ + kFixedDeltaTime <= sceneTime_ + 1e-9) {
        // Steps follow scene time: with a step of 0.02, say, and 0.05 owed, two run and 0.01
        // carries over to a later frame. The tolerance in the test lets a step due exactly now run
        // despite rounding.
        fixedTime_ += kFixedDeltaTime;
        std::size_t count = fixedUpdating_.items.size();
        for (std::size_t i = 0; i < count; ++i)
            if (Behaviour* b = fixedUpdating_.items[i]; b && runs(*b)) b->fixedUpdate();
        triggers_.step();
        scheduler_.drainReady();
    }

    // Behaviours registered before this frame start, then update (in the order they started).
    // Later ones wait for the next. A behaviour joins the update rosters when it starts, so those
    // that never become active cost the loops nothing. (enableCalled_ is set exactly while a
    // behaviour is active and enabled: a cheap first test.)
    std::size_t startCount = starting_.items.size();
    for (std::size_t i = 0; i < startCount; ++i) {
        Behaviour* b = starting_.items[i];
        if (b && !b->started_ && b->enableCalled_ && b->isActiveAndEnabled() && !b->destroyPending_) {
            // All bookkeeping is done before start(), which may disable or destroy the behaviour;
            // b is not touched afterwards.
            b->started_ = true;
            starting_.remove(*b, &Behaviour::startIndex_);
            updating_.add(*b, &Behaviour::updateIndex_);
            fixedUpdating_.add(*b, &Behaviour::fixedUpdateIndex_);
            b->start();
        }
    }
    // Counted after the starts, so a behaviour that starts in frame 5 can also update in frame 5;
    // its fixed updates begin in frame 6 at the earliest, as this frame's steps are over.
    std::size_t updateCount = updating_.items.size();
    for (std::size_t i = 0; i < updateCount; ++i)
        if (Behaviour* b = updating_.items[i]; b && runs(*b)) b->update();
    scheduler_.drainReady();

    // Deferred calls that are due, in the order they were made.
    if (!deferred_.empty()) {
        // Moved out first, since a call may invoke() again and grow deferred_ during the loop.
        auto calls = std::move(deferred_);
        deferred_.clear();
        for (auto& call : calls) {
            if (call.dueFrame <= frameCount_ && call.dueTime <= time_ + 1e-9) {
                if (call.target) call.fn();
            } else {
                deferred_.push_back(std::move(call));
            }
        }
        scheduler_.drainReady();
    }

    scheduler_.resumeDue(frameCount_, time_);
    endOfFrame();
}

void Engine::endOfFrame() {
    // Destroys requested during these destroys run in the same pass.
    while (!destroyQueue_.empty() || !behaviourDestroyQueue_.empty()) {
        // Hooks may queue more destroys, so this batch is taken out and the outer loop picks up
        // the new ones. The references are weak: an object freed along with its parent earlier in
        // the batch reads as null and is skipped.
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) destroyImmediate(*o);
        auto behaviours = std::move(behaviourDestroyQueue_);
        behaviourDestroyQueue_.clear();
        for (auto& ref : behaviours)
            if (Behaviour* b = ref.get()) destroyImmediate(*b);
    }
    scheduler_.drainReady();
    compactRegistry();
}

bool Engine::isIdle() const {
    if (scheduler_.pendingCount() != 0 || scheduler_.hasReady() || !deferred_.empty() || !destroyQueue_.empty() ||
        !behaviourDestroyQueue_.empty() || sceneLoadPending_)
        return false;
    // A behaviour that will start on the next frame (a scene just loaded) is work still to come;
    // those that wait inactive are not.
    for (const Behaviour* b : starting_.items)
        if (b && !b->started_ && b->enableCalled_ && b->isActiveAndEnabled() && !b->destroyPending_) return false;
    return true;
}

bool Engine::runUntilIdle(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (isIdle()) return true;
        tick();
    }
    // One more test after the last frame, so work that finishes in it still counts.
    return isIdle();
}

bool Engine::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        tick();
    }
    return done();
}

void Engine::registerScene(std::string name, SceneBuilder builder) {
    sceneBuilders_[std::move(name)] = std::move(builder);
}

TaskHandle Engine::loadScene(std::string name) {
    if (!loaderObject_) {
        loaderObject_ = &persistentScene_->createRoot("SceneLoader");
        loaderObject_->addBehaviour<SceneLoader>();
    }
    sceneLoadPending_ = true;
    // The lambda captures nothing and takes the name by value: the coroutine's frame keeps its
    // parameters, while captures would die with the lambda when loadScene returns.
    auto load = [](Engine& engine, std::string sceneName) -> Task {
        // Waiting a frame lets the caller finish before its scene is torn down.
        co_await nextFrame();
        engine.pendingScene_ = std::move(sceneName);
        engine.performSceneLoad();
    };
    return loaderObject_->behaviours().front()->startTask(load(*this, std::move(name)), "loadScene");
}

void Engine::performSceneLoad() {
    sceneLoadPending_ = false;
    auto roots = activeScene_->roots();
    // The hooks of the roots run, last root first, before the clear below frees the trees, so a
    // hook can still reach objects under other roots.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) runDestroyHooks(**it);
    activeScene_->roots_.clear();
    activeScene_ = std::make_unique<Scene>(pendingScene_);
    sceneTime_ = fixedTime_ = 0;
    // The new scene is already the active one here, so a builder that asks the engine for it gets
    // the right scene. A name without a builder leaves the scene empty.
    if (auto it = sceneBuilders_.find(pendingScene_); it != sceneBuilders_.end()) it->second(*activeScene_);
}

void Engine::keepAcrossScenes(GameObject& root) {
    if (root.parent()) throw GameError("only a root object can be kept across scenes: " + root.name());
    if (root.scene() == persistentScene_.get()) return;
    auto self = root.detach();
    persistentScene_->add(std::move(self));
}

void Engine::destroy(GameObject& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void Engine::destroy(Behaviour& behaviour) {
    if (behaviour.destroyPending_) return;
    behaviour.destroyPending_ = true;
    behaviourDestroyQueue_.emplace_back(&behaviour);
}

void Engine::runDestroyHooks(Behaviour& b) {
    b.destroyPending_ = true;
    if (b.enableCalled_) {
        // Cleared before the hook, so a nested call cannot run onDisable twice.
        b.enableCalled_ = false;
        b.onDisable();
    }
    if (b.awoken_ && !b.destroyHookRun_) {
        b.destroyHookRun_ = true;
        b.onDestroy();
    }
    // Comes last, so tasks started by the hooks above are ended too.
    scheduler_.killAll(b);
}

void Engine::runDestroyHooks(GameObject& object) {
    object.destroyPending_ = true;
    // Collect first: hooks may destroy or move other objects.
    ScratchList<Weak<Behaviour>> list;
    auto collect = [&](auto& self, GameObject& o) -> void {
        for (auto& b : o.behaviours_) list->emplace_back(b.get());
        for (auto& c : o.children_) self(self, *c);
    };
    collect(collect, object);
    for (auto& ref : *list)
        if (Behaviour* b = ref.get()) runDestroyHooks(*b);
}

void Engine::destroyImmediate(GameObject& object) {
    Weak<GameObject> ref(&object);
    runDestroyHooks(object);
    GameObject* o = ref.get();
    if (!o) return;
    if (o->parent_ || o->scene_) {
        auto& list = o->siblings();
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == o; });
        if (it != list.end()) {
            // Held until the block ends, so the destructor runs after the list and the parent's
            // mask are up to date.
            auto doomed = std::move(*it);
            list.erase(it);
            if (o->parent_) o->parent_->recomputeReceiverMask();
        }
    }
}

void Engine::destroyImmediate(Behaviour& behaviour) {
    Weak<Behaviour> ref(&behaviour);
    runDestroyHooks(behaviour);
    Behaviour* b = ref.get();
    if (!b || !b->gameObject_) return;
    GameObject& holder = *b->gameObject_;
    auto& list = holder.behaviours_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == b; });
    if (it != list.end()) {
        auto doomed = std::move(*it);
        list.erase(it);
        holder.recomputeReceiverMask();
    }
}

void Engine::invoke(Behaviour& target, std::function<void()> fn, double delay) {
    // Made in frame 10 with delay 0, a call is due in frame 11 at the earliest, not in the same
    // frame.
    deferred_.push_back({&target, std::move(fn), frameCount_ + 1, time_ + delay});
}

}  // namespace cg
