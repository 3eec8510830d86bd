#pragma once
// Engine: the frame loop, the virtual clock, scenes, lifetimes and deferred calls. One engine
// lives at a time (the game process makes one; each test makes its own).
//
// A frame, in order: pending scene load; fixed steps (50 Hz of game time); start of new
// behaviours; update; due deferred calls; due tasks; end of frame (deferred destroys).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/pointer_input.h"
#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/trigger_area.h"

namespace cg {

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& get();
    static Engine* tryGet();

    Scheduler& scheduler() { return scheduler_; }
    PointerInput& pointer() { return pointer_; }
    TriggerContacts& triggers() { return triggers_; }

    // Clock. Game time advances by the frame's duration times the time scale.
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    static constexpr float kFixedDeltaTime = 0.02f;
    // The frame duration that headless runs feed.
    float headlessStep() const { return headlessStep_; }
    void setHeadlessStep(float seconds) { headlessStep_ = seconds; }

    // Runs one frame that lasted `realSeconds` (before time scale).
    void tick(float realSeconds);
    void tick() { tick(headlessStep_); }
    // Runs frames of the headless step until nothing is pending (tasks waiting for frames or
    // time, deferred calls, a scene load, an active behaviour waiting for its first frame) or
    // `maxFrames` ran. True when it became idle.
    bool runUntilIdle(int maxFrames = 100000);
    // Runs frames until `done()` holds (checked before each frame) or `maxFrames` ran.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 100000);
    bool isIdle() const;

    // Scenes.
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    using SceneBuilder = std::function<void(Scene&)>;
    void registerScene(std::string name, SceneBuilder builder);
    // Replaces the active scene at the next frame: its objects are destroyed, a new scene of that
    // name is made and its builder runs. The handle finishes once the new scene is in place.
    TaskHandle loadScene(std::string name);
    // Moves a root object of the active scene to the persistent scene.
    void keepAcrossScenes(GameObject& root);

    // Lifetimes. destroy() acts at the end of the frame; destroyImmediate() now.
    void destroy(GameObject& object);
    void destroy(Behaviour& behaviour);
    void destroyImmediate(GameObject& object);
    void destroyImmediate(Behaviour& behaviour);

    // Deferred calls (see Behaviour::invoke).
    void invoke(Behaviour& target, std::function<void()> fn, double delay);

    std::size_t behaviourCount() const { return registeredCount_; }

  private:
    friend class Behaviour;
    friend class GameObject;

    struct DeferredCall {
        Weak<Behaviour> target;
        std::function<void()> fn;
        std::uint64_t dueFrame;
        double dueTime;
    };

    // Behaviours in registration order; a removed one leaves a free (null) slot until the
    // end of the frame. Each behaviour keeps its place in the roster in the member `index`.
    struct Roster {
        std::vector<Behaviour*> items;
        std::size_t freeSlots = 0;
        void add(Behaviour& b, std::size_t Behaviour::*index);
        void remove(Behaviour& b, std::size_t Behaviour::*index);
        void compact(std::size_t Behaviour::*index);
    };

    void registerBehaviour(Behaviour& b);
    void unregisterBehaviour(Behaviour& b);
    // Called by the empty defaults of Behaviour::update and fixedUpdate.
    void stopUpdates(Behaviour& b);
    void stopFixedUpdates(Behaviour& b);
    void runDestroyHooks(GameObject& object);  // disable + destroy hooks of a subtree
    void runDestroyHooks(Behaviour& b);
    void endOfFrame();
    void performSceneLoad();
    void compactRegistry();

    Scheduler scheduler_;
    PointerInput pointer_;
    TriggerContacts triggers_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    std::map<std::string, SceneBuilder> sceneBuilders_;
    std::string pendingScene_;
    bool sceneLoadPending_ = false;
    GameObject* loaderObject_ = nullptr;

    std::size_t registeredCount_ = 0;
    Roster starting_;       // registered behaviours not started yet
    Roster updating_;       // started ones whose update may do something
    Roster fixedUpdating_;  // the same for fixedUpdate
    std::vector<Weak<GameObject>> destroyQueue_;
    std::vector<Weak<Behaviour>> behaviourDestroyQueue_;
    std::vector<DeferredCall> deferred_;

    double time_ = 0;
    // The fixed-step clock counts from the active scene's load, so the fixed steps (and the trigger
    // contacts they find) fall at the same moments of a scene whatever ran before it.
    double sceneTime_ = 0;
    double fixedTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    float headlessStep_ = 1.0f / 60.0f;
    std::uint64_t frameCount_ = 0;
};

}  // namespace cg
