/*
 * Shows and plays the aftermath of an ability. The helpers keep no state of their own; they create
 * display items or sound objects that live on independently of the ability.
 */
#include "abilities/configurable/ability_presentation.h"

#include "abilities/ability/ability.h"
#include "battle/battle_field_controller.h"
#include "battle/display/flotage.h"
#include "battle/display/fly_ui.h"
#include "platform/camera.h"
#include "platform/clone.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sound_player.h"

namespace cg {

Vec2 AbilityPresentation::worldToScreen(Vec2 world) {
    // The viewport is the fixed reference size, not the window, so the result does not depend on
    // the real resolution.
    const ScreenMapping mapping(Camera::currentView(), Viewport{0, 0, kReferenceWidth, kReferenceHeight});
    return mapping.worldToScreen(world);
}

void AbilityPresentation::flyUI(const Template& prefab, const Ability& from) {
    // The flying item is placed in screen coordinates, unlike the floating text below, which takes
    // the world position directly.
    FlyUI::create(prefab, worldToScreen(from.Position()));
}

void AbilityPresentation::flotage(const Template& prefab, const Ability& from) {
    Flotage::create(prefab, from.X(), from.Y());
}

void AbilityPresentation::playSound(const SoundRef& clip) {
    if (!clip) return;
    if (BattleFieldController* bc = BattleFieldController::BC()) bc->playSoundEffect(clip);
}

void AbilityPresentation::playCopyOf(const SoundPlayer& player) {
    Scene* scene = player.gameObject().scene();
    if (!scene) scene = &Engine::get().activeScene();
    GameObject& copy = instantiate(player.gameObject(), *scene);
    auto* copied = copy.getBehaviour<SoundPlayer>();
    if (!copied) return;
    copied->play();
    // The timer holds a weak reference because the copy may be gone before clipLength has passed.
    Weak<GameObject> done(copy);
    copied->invoke(
        [done] {
            if (GameObject* o = done.get()) Engine::get().destroy(*o);
        },
        copied->clipLength);
}

}  // namespace cg
