/*
 * Moves a display item in a straight line from its start to its target, tells the battle it has
 * landed, then fades it out and destroys it. Creation places the item and records its start;
 * waking begins the flight task, which hands over to the arrival task, whose notification must
 * finish before the fade begins. The tasks hold a weak reference to the item and check it after a
 * wait, since the object may be gone by then.
 */
#include "battle/display/fly_ui.h"

#include <algorithm>
#include <memory>

#include "battle/battle_tasks.h"
#include "battle/display/main_scene_ui.h"
#include "battle/events/fly_ui_event.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace cg {

CG_DEFINE_CLASS(FlyUI)

void FlyUI::describe(ClassBuilder<FlyUI>& c) {
    c.field("destType", &FlyUI::destType)
        .field("flyTime", &FlyUI::flyTime)
        .field("fadeOutTime", &FlyUI::fadeOutTime)
        .privateField("startPosition", &FlyUI::startPosition)
        .privateField("IsArrive", &FlyUI::IsArrive)
        .operation("letFadeOutAndDestroy", &FlyUI::letFadeOutAndDestroy);
}

FlyUI* FlyUI::create(const Template& prefab, Vec2 screenPosition) {
    if (!prefab.component<FlyUI>()) {
        log::warn("template {} is not a flying display item (it has no FlyUI)", prefab.name());
        return nullptr;
    }
    MainSceneUI* ui = MainSceneUI::Single();
    if (!ui) log::warn("no battle display: the flying item {} is made at the scene root", prefab.name());
    GameObject& object =
        ui ? prefab.instantiate(ui->gameObject()) : prefab.instantiate(Engine::get().activeScene());
    const ScreenMapping mapping(Camera::currentView(), Viewport{0, 0, kReferenceWidth, kReferenceHeight});
    Vec2 at = mapping.screenToWorld(screenPosition);
    object.setPosition({at.x, at.y, object.position().z});
    object.setAsLastSibling();
    FlyUI* item = object.getBehaviour<FlyUI>();
    item->startPosition = at;
    return item;
}

GameObject* FlyUI::Dest() const {
    switch (destType) {
        case DestTypes::MoveEnergyUI:
            if (MainSceneUI* ui = MainSceneUI::Single())
                if (UiText* text = ui->MoveEnergyText()) return &text->gameObject();
            return nullptr;
    }
    return nullptr;
}

void FlyUI::awake() {
    Entity::awake();
    // A task, not a per-frame update: the arrival changes the battle (abilities act on it), so the
    // flight must count as pending work until then.
    startTask(fly(), "fly");
}

Task FlyUI::fly() {
    Weak<FlyUI> self = this;
    for (;;) {
        // The wait comes before the first step, so create() has set startPosition even if the item
        // wakes during instantiation.
        co_await nextFrame();
        if (!self || IsArrive) co_return;
        elapsed_ += Engine::get().deltaTime();
        GameObject& object = gameObject();
        if (GameObject* dest = Dest()) {
            Vec3 to = dest->position();
            // k is the share of the flight done: 0.2 seconds into a flyTime of 0.5 gives 0.4. A
            // flyTime of 0 or less counts as complete, which also avoids the division.
            float k = flyTime > 0 ? std::clamp(elapsed_ / flyTime, 0.0f, 1.0f) : 1.0f;
            object.setPosition({startPosition.x + (to.x - startPosition.x) * k,
                                startPosition.y + (to.y - startPosition.y) * k, object.position().z});
        }
        // The clock runs even when there is no target, so the item still arrives, from wherever it
        // stands.
        if (elapsed_ > flyTime) break;
    }
    IsArrive = true;
    co_await arrive();
}

Task FlyUI::arrive() {
    auto record = std::make_shared<FlyUIEvent>();
    record->Who = this;
    record->Dest = Dest();
    Weak<FlyUI> self = this;
    co_await BattleTasks::notify(EventEnums::OnFlyUIArrive, record);
    // Listeners may have destroyed the item during the notification, so it is looked up again
    // before the fade.
    if (FlyUI* item = self.get()) item->gameObject().broadcast("letFadeOutAndDestroy");
}

void FlyUI::letFadeOutAndDestroy() {
    // A second call would start a second fade over the first, with both ending in a destroy.
    if (fading_) return;
    fading_ = true;
    startTask(fadeOutAndDestroy(), "fadeOutAndDestroy");
}

Task FlyUI::fadeOutAndDestroy() {
    // Every colour of the item fades from its own opacity to nothing.
    struct Fading {
        // alpha points into this component, so it may be written only while who is alive.
        Weak<Behaviour> who;
        float* alpha;
        float start;
    };
    std::vector<Fading> fading;
    GameObject& root = gameObject();
    for (SpriteRenderer* s : root.getBehavioursInChildren<SpriteRenderer>(true))
        fading.push_back({s, &s->color.a, s->color.a});
    for (UiImage* i : root.getBehavioursInChildren<UiImage>(true))
        fading.push_back({i, &i->color.a, i->color.a});
    for (UiText* t : root.getBehavioursInChildren<UiText>(true))
        fading.push_back({t, &t->color.a, t->color.a});
    Weak<FlyUI> self = this;
    // With fadeOutTime at 0 the body never runs, so the division is never by zero and the item
    // goes at once. An opacity of 0.8 stands at 0.6 after 0.05 of 0.2 seconds.
    for (float t = 0; t < fadeOutTime; t += Engine::get().deltaTime()) {
        for (const Fading& f : fading)
            if (f.who) *f.alpha = f.start * (1 - t / fadeOutTime);
        co_await nextFrame();
        if (!self) co_return;
    }
    Engine::get().destroy(self->gameObject());
}

}  // namespace cg
