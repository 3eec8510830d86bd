#include "core/extension.h"

#include <algorithm>
#include <cmath>

#include "core/battle_context.h"
#include "core/battle_durations.h"
#include "core/utility_directions.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(Extension)

void Extension::describe(ClassBuilder<Extension>& c) {
    c.operation("destroyThis", &Extension::destroyThis);
    describeIntroduction(c);
}

void Extension::awake() {
    hash = static_cast<int>(instanceId());
    setGameObjectName();
}

void Extension::setGameObjectName() {
    if (prefabName.empty()) return;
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
    if (name.empty() && prefabName.empty()) log::warn("prefabName被赋值为空字符串啦aaaaa");
    prefabName = name;
}

GameObject* Extension::AppearanceTrans() {
    if (!appearanceTrans) appearanceTrans = gameObject().findChild("Appearance");
    return appearanceTrans.get();
}

const std::vector<SpriteRenderer*>& Extension::AppearanceSps() {
    if (!appearanceSpsCached) {
        if (GameObject* a = AppearanceTrans()) {
            appearanceSps = a->getBehavioursInChildren<SpriteRenderer>(true);
            appearanceSpsCached = true;
        }
    }
    return appearanceSps;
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
    auto listeners = BeforeDestroyGameObjectListeners;
    for (auto& listener : listeners)
        if (listener) listener();
    beforeDestroyThis();
    isThisDestroyed = true;
}

void Extension::destroyGameObject() {
    if (isThisDestroyed) return;
    GameObject& self = gameObject();
    self.broadcast("destroyThis");
    Engine::get().destroy(self);
}

void Extension::lateDestroyGameObject() {
    GameObject& self = gameObject();
    self.broadcast("destroyThis");
    if (fadeOutAndDestroy)
        fadeOutAndDestroy(self);
    else
        Engine::get().destroy(self);
}

TaskHandle Extension::Move(Vec2 newPosition, std::string_view trace) {
    return Move(newPosition, BattleDurations::fillTime, trace);
}

TaskHandle Extension::Move(Vec2 newPosition, float time, std::string_view /*trace*/) {
    if (isThisDestroyed) return {};
    if (moveCoroutine.valid() && !moveCoroutine.done()) Engine::get().scheduler().kill(moveCoroutine.state());
    moveCoroutine = startTask(moveTask(newPosition, time), "Move");
    return moveCoroutine;
}

Task Extension::moveTask(Vec2 end, float time) {
    Vec2 start = Position();
    float t = 0;
    for (;;) {
        if (!(t < time)) {
            setPosition(end);
            co_return;
        }
        setPosition(start + (end - start) * std::clamp(t / time, 0.0f, 1.0f));
        co_await nextFrame();
        t += Engine::get().deltaTime();
    }
}

}  // namespace cg
