#include "platform/behaviour.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace cg {

const ClassInfo& Behaviour::staticClass() {
    static const ClassInfo info("Behaviour", nullptr, nullptr);
    return info;
}

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    if (Engine* engine = Engine::tryGet()) {
        engine->scheduler().killAll(*this);
        engine->unregisterBehaviour(*this);
    }
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (enabled && !enableCalled_) {
        enableCalled_ = true;
        onEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        onDisable();
    }
}

void Behaviour::update() {
    if (Engine* engine = Engine::tryGet()) engine->stopUpdates(*this);
}

void Behaviour::fixedUpdate() {
    if (Engine* engine = Engine::tryGet()) engine->stopFixedUpdates(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

TaskHandle Behaviour::startTask(Task task, std::string name) {
    return Engine::get().scheduler().start(*this, std::move(task), std::move(name));
}

void Behaviour::stopAllTasks() {
    Engine::get().scheduler().killAll(*this);
}

void Behaviour::invoke(std::function<void()> fn, double delay) {
    Engine::get().invoke(*this, std::move(fn), delay);
}

void Behaviour::invoke(std::string_view operation, double delay) {
    const Operation& op = classInfo().operation(operation);
    invoke([this, &op] { op.call(*this, {}); }, delay);
}

Value Behaviour::call(std::string_view operation, std::span<const Value> args) {
    return classInfo().operation(operation).call(*this, args);
}

}  // namespace cg
