/*
 * Keeps the player's health and shield, and carries out an enemy's strike on the heart from its
 * flight to the lost point. Values pass through the setters, which apply the lower limit and
 * refresh the display together. A strike ends in the static health change, which finds the panel
 * afresh, spends the shield first and then waits for the battle's notifier. That last part runs on
 * the game controller, so it does not hang on the enemy or on the panel that began it.
 */
#include "battle/display/player_healths_panel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "battle/battle_links.h"
#include "battle/display/main_scene_ui.h"
#include "battle/events/player_health_change_event.h"
#include "events/coroutine_notifier.h"
#include "events/game_controller.h"
#include "platform/engine.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(PlayerHealthsPanel)

void PlayerHealthsPanel::describe(ClassBuilder<PlayerHealthsPanel>& c) {
    using P = PlayerHealthsPanel;
    c.field("healthValue", &P::healthValue)
        .field("playerShield", &P::playerShield)
        .field("enermyAttackPlayerTime", &P::enermyAttackPlayerTime)
        .field("scratch", &P::scratch)
        .field("heartTrans", &P::heartTrans)
        .field("healthValueText", &P::healthValueText)
        .field("playerShieldText", &P::playerShieldText)
        .field("playerShieldTrans", &P::playerShieldTrans)
        .property("HealthValue", &P::HealthValue, &P::setHealthValue)
        .property("PlayerShield", &P::PlayerShield, &P::setPlayerShield);
}

namespace {

// Limits a 64-bit result to what an int holds, instead of letting the conversion wrap.
int clampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

GameController& applicationController() {
    GameController* gc = GameController::GC();
    if (!gc) throw GameError("no GameController to run the player's health change on");
    return *gc;
}

}  // namespace

PlayerHealthsPanel* PlayerHealthsPanel::Single() {
    if (MainSceneUI* ui = MainSceneUI::Single())
        if (PlayerHealthsPanel* panel = ui->PlayerHealthsPanelSingle()) return panel;
    Engine* engine = Engine::tryGet();
    return engine ? engine->activeScene().findBehaviour<PlayerHealthsPanel>(true) : nullptr;
}

void PlayerHealthsPanel::start() {
    UI::start();
    // Sending the stored values through their own setters brings the texts and the shield icon
    // into line with them. A stored health of 0 therefore fails the battle as soon as the panel
    // starts.
    setHealthValue(healthValue);
    setPlayerShield(playerShield);
}

void PlayerHealthsPanel::setHealthValue(int value) {
    if (value <= 0) {
        healthValue = 0;
        // The fail is called before the text is refreshed, but healthValue is already 0 by then.
        if (BattleLinks::youFail)
            BattleLinks::youFail();
        else
            log::warn("the player's health is 0 but no scene controller is there to fail the battle");
    } else {
        healthValue = value;
    }
    showText(healthValueText, std::to_string(healthValue));
}

void PlayerHealthsPanel::setPlayerShield(int value) {
    playerShield = std::max(0, value);
    showText(playerShieldText, std::to_string(playerShield));
    setShown(playerShieldTrans.get(), playerShield != 0);
}

Task PlayerHealthsPanel::addPlayerHealth(int howMany) {
    PlayerHealthsPanel* panel = Single();
    if (!panel) throw GameError("no PlayerHealthsPanel in the battle display");
    std::int64_t change = howMany;
    // Only losses meet the shield; gains go straight to health. A shield of 5 against -2 leaves 3
    // and ends here, with no event. A shield of 2 against -5 drops to 0 and passes -3 on to
    // health.
    if (panel->playerShield > 0 && change < 0) {
        std::int64_t rest = change + panel->playerShield;
        if (rest > 0) {
            panel->setPlayerShield(clampToInt(rest));
            co_return;
        }
        panel->setPlayerShield(0);
        change = rest;
    }
    // Covers a request of 0 and a loss that uses up the shield exactly, such as -2 against 2:
    // health is untouched, so nothing is announced.
    if (change == 0) co_return;
    panel->setHealthValue(clampToInt(panel->healthValue + change));

    CoroutineNotifier* notifier =
        BattleLinks::globalGameEventsNotifier ? BattleLinks::globalGameEventsNotifier() : nullptr;
    if (!notifier) {
        log::warn("no battle notifier: DC_PlayerHealth is not raised");
        co_return;
    }
    auto record = std::make_shared<PlayerHealthChangeEvent>();
    // Delta is the loss left after the shield, not cut at zero health: with health 1 and a change
    // of -3, health becomes 0 and Delta is -3.
    record->Delta = clampToInt(change);
    co_await applicationController().startTask(notifier->notify(EventEnums::DC_PlayerHealth, record),
                                               "DC_PlayerHealth");
}

Task PlayerHealthsPanel::minusPlayerHealth1() {
    co_await applicationController().startTask(addPlayerHealth(-1), "minusPlayerHealth1");
}

Task PlayerHealthsPanel::enermyDamagePlayer(Extension& enermy) {
    // Both the panel and the enemy may be destroyed during the flight, so each is held weakly and
    // checked again afterwards.
    Weak<PlayerHealthsPanel> self = this;
    Weak<Extension> striker = &enermy;
    if (BattleLinks::logicLeaveGrid) BattleLinks::logicLeaveGrid(enermy);
    for (SpriteRenderer* sprite : enermy.AppearanceSps()) sprite->sortingLayerName = "Top";
    if (GameObject* heart = heartTrans.get()) {
        Vec3 target = heart->position();
        co_await enermy.Move(Vec2{target.x, target.y}, enermyAttackPlayerTime);
    }

    if (PlayerHealthsPanel* panel = self.get())
        if (panel->scratch)
            if (GameObject* heart = panel->heartTrans.get()) panel->scratch->instantiate(*heart);
    if (Extension* e = striker.get()) {
        // The fade runs on the enemy itself and is not awaited; without a fade link the enemy is
        // removed at once.
        if (BattleLinks::fadeOut)
            e->startTask(BattleLinks::fadeOut(*e), "fadeOut");
        else
            e->destroyGameObject();
    }
    // Outside the checks above, so the point is still taken when the enemy did not survive its
    // flight.
    co_await minusPlayerHealth1();
}

}  // namespace cg
