/*
 * Carries the shared life cycle of scene behaviours: naming on awake, cached appearance lookups,
 * timed moves, destruction and the saved record. Destruction goes through a broadcast that reaches
 * destroyThis by its registered name, and the resulting isThisDestroyed mark also stops later
 * moves from starting. Saving and restoring both combine the class's described fields with values
 * read from the scene object, so describe and the two archive methods have to stay in step.
 */
#include "core/extension.h"

#include <algorithm>
#include <cmath>

#include "core/archive/base_archive.h"
#include "core/battle_context.h"
#include "core/battle_durations.h"
#include "core/resource_loader.h"
#include "core/utility/directions.h"
#include "platform/engine.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(Extension)

void Extension::describe(ClassBuilder<Extension>& c) {
    // The choice between privateField and field decides what the base archive saves, not C++
    // access: many members registered as private here are public in the class.
    c.privateField("isReload", &Extension::isReload)
        .privateField("nameInGame", &Extension::nameInGame)
        .privateField("introduction", &Extension::introduction)
        .privateField("introductionParts", &Extension::introductionParts)
        .privateField("editorAnnotation", &Extension::editorAnnotation)
        .privateField("existingTime", &Extension::existingTime)
        .privateField("appearanceTrans", &Extension::appearanceTrans)
        .privateField("appearanceSps", &Extension::appearanceSps)
        .privateField("appearance", &Extension::appearance)
        .privateField("prefabName", &Extension::prefabName)
        .field("destroyResisterCount", &Extension::destroyResisterCount)
        .privateField("isThisDestroyed", &Extension::isThisDestroyed)
        .field("hash", &Extension::hash)
        .privateField("BeforeDestroyGameObjectListeners", &Extension::BeforeDestroyGameObjectListeners);
    c.property("X", &Extension::X, &Extension::setX)
        .property("Y", &Extension::Y, &Extension::setY)
        .property("Position", &Extension::Position,
                  static_cast<void (Extension::*)(Vec2)>(&Extension::setPosition))
        .property("LocalX", &Extension::LocalX)
        .property("LocalY", &Extension::LocalY)
        .property("LocalPosition", &Extension::LocalPosition, &Extension::setLocalPosition)
        .property("IsIntPosition", &Extension::IsIntPosition)
        .property("Active", &Extension::Active, &Extension::setActive)
        .property("PrefabName", &Extension::PrefabName, &Extension::setPrefabName)
        .property("Hash", &Extension::Hash)
        .property("IsThisDestroyed", &Extension::IsThisDestroyed);
    // The registered text must stay equal to the one that destroyGameObject and
    // lateDestroyGameObject broadcast.
    c.operation("destroyThis", &Extension::destroyThis);
    describeIntroduction(c);
}

void Extension::awake() {
    hash = static_cast<int>(instanceId());
    setGameObjectName();
}

void Extension::setGameObjectName() {
    if (prefabName.empty()) return;
    // With prefabName "Apple" and order number 12 the object is named "Apple12". The instance id
    // stands in while no order counter is installed.
    int number = BattleContext::getAndAddObjectOrder ? BattleContext::getAndAddObjectOrder() : Hash();
    gameObject().setName(prefabName + std::to_string(number));
}

void Extension::update() {
    existingTime += Engine::get().deltaTime();
}

void Extension::setPosition(Vec2 position) {
    gameObject().setPosition({position.x, position.y, 0});
}

bool Extension::IsIntPosition() const {
    return Utility::isIntVector2(Position());
}

void Extension::setPrefabName(const std::string& name) {
    // Warns only when the old name is empty too; clearing a name that was set is silent.
    if (name.empty() && prefabName.empty()) log::warn("prefabName被赋值为空字符串啦aaaaa");
    prefabName = name;
}

const Extension* Extension::Prefab() const {
    const Template* stored = ResourceLoader::getPrefabNoWarning(prefabName);
    return stored ? stored->component<Extension>() : nullptr;
}

GameObject* Extension::AppearanceTrans() {
    if (!appearanceTrans) appearanceTrans = gameObject().findChild("Appearance");
    return appearanceTrans.get();
}

std::vector<SpriteRenderer*> Extension::AppearanceSps() {
    // A separate flag is needed because an empty list is a valid cached result. It stays false
    // until "Appearance" is found, so a missing child is looked up again on the next call.
    if (!appearanceSpsCached) {
        if (GameObject* a = AppearanceTrans()) {
            appearanceSps.clear();
            for (SpriteRenderer* r : a->getBehavioursInChildren<SpriteRenderer>(true))
                appearanceSps.emplace_back(r);
            appearanceSpsCached = true;
        }
    }
    // The cache holds weak references, so renderers destroyed since the lookup are dropped here.
    // Ones added later are not picked up.
    std::vector<SpriteRenderer*> live;
    for (const Weak<SpriteRenderer>& r : appearanceSps)
        if (SpriteRenderer* renderer = r.get()) live.push_back(renderer);
    return live;
}

SpriteRenderer* Extension::Appearance() {
    if (!appearance) {
        if (GameObject* a = AppearanceTrans()) appearance = a->getBehaviour<SpriteRenderer>();
    }
    return appearance.get();
}

void Extension::destroyThis() {
    if (isThisDestroyed) return;
    // Listeners may add listeners; run the ones present now.
    CallbackList listeners = BeforeDestroyGameObjectListeners;
    listeners.invoke();
    beforeDestroyThis();
    // Set last, so the listeners and beforeDestroyThis still read IsThisDestroyed as false.
    isThisDestroyed = true;
}

void Extension::destroyGameObject() {
    if (isThisDestroyed) return;
    GameObject& self = gameObject();
    // The broadcast comes before the destroy call so that listeners run while the objects still
    // exist.
    self.broadcast("destroyThis");
    Engine::get().destroy(self);
}

void Extension::lateDestroyGameObject() {
    GameObject& self = gameObject();
    self.broadcast("destroyThis");
    // The mark is already set when a fade begins, so Move starts nothing new during it.
    if (fadeOutAndDestroy)
        fadeOutAndDestroy(self);
    else
        Engine::get().destroy(self);
}

Archive Extension::getArchive() {
    Archive archive = getBaseArchive(*this, classInfo());
    archive.Add("gameObjectName", gameObject().name());
    if (!prefabName.empty()) archive.Add("PrefabName", prefabName);
    archive.Add("activeSelf", gameObject().activeSelf());
    return archive;
}

void Extension::initializeByArchive(const Archive& archive) {
    // Set before any value is restored, so code run by the restore can already tell a reload.
    isReload = true;
    // This also brings back the saved hash, which may then differ from Hash().
    initializeByBaseArchive(*this, classInfo(), archive);
    if (auto name = archive.get<std::string>("gameObjectName")) gameObject().setName(*name);
    // The condition tests whether the key is present, not its value: a saved false still hides the
    // object, and a missing key leaves it as it is.
    if (auto active = archive.get<bool>("activeSelf")) gameObject().setActive(*active);
}

Archive Extension::archiveOfElement(Extension* element) {
    if (!element) throw GameError("getExtensionListArchives: the list holds an empty element");
    return element->getArchive();
}

TaskHandle Extension::Move(Vec2 newPosition, std::string_view trace) {
    return Move(newPosition, BattleDurations::fillTime, trace);
}

TaskHandle Extension::Move(Vec2 newPosition, float time, std::string_view /*trace*/) {
    if (isThisDestroyed) return {};
    // Two running moves would both write the position each frame, so the old one is stopped even
    // when the new move is immediate.
    if (moveCoroutine.valid() && !moveCoroutine.done()) Engine::get().scheduler().kill(moveCoroutine.state());
    // Written as a negated comparison so that NaN takes this branch along with zero and negative
    // times.
    if (!(0.0f < time)) {
        // Without a duration the move ends where it starts (as moveTask would): no task needed.
        setPosition(newPosition);
        moveCoroutine = {};
        return {};
    }
    moveCoroutine = startTask(moveTask(newPosition, time), "Move");
    return moveCoroutine;
}

Task Extension::moveTask(Vec2 end, float time) {
    // The path starts from wherever the object is now, so a move that replaces another continues
    // from the point reached.
    Vec2 start = Position();
    float t = 0;
    for (;;) {
        // Testing before dividing keeps time above zero in t / time. Writing end itself makes the
        // last position exact, whatever the frame lengths add up to.
        if (!(t < time)) {
            setPosition(end);
            co_return;
        }
        // From (0, 0) to (4, 0) over 0.5 seconds, t = 0.125 gives the fraction 0.25 and the
        // position (1, 0).
        setPosition(start + (end - start) * std::clamp(t / time, 0.0f, 1.0f));
        co_await nextFrame();
        t += Engine::get().deltaTime();
    }
}

}  // namespace cg
