/*
 * Decides which ways out of a finished battle the player is offered, and carries out the chosen
 * one. Enabling the window compares the battle phase and the BattleHooks entries with each button,
 * then hides or re-places the buttons. The actions test their hook or the phase again when called,
 * since they are public and registered as operations and so do not depend on a button being
 * visible; a missing target is logged as an error.
 */
#include "battle/display/win_or_fail_window.h"

#include "battle/battle_field_controller.h"
#include "battle/battle_hooks.h"
#include "battle/display/player_healths_panel.h"
#include "battle/scene_controller.h"
#include "events/game_controller.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(WinOrFailWindow)

void WinOrFailWindow::describe(ClassBuilder<WinOrFailWindow>& c) {
    using W = WinOrFailWindow;
    c.field("isWinOrFailWindow", &W::isWinOrFailWindow)
        .field("nextStageButtonTrans", &W::nextStageButtonTrans)
        .field("moreStageIsMakingTrans", &W::moreStageIsMakingTrans)
        .field("reviveButtonTrans", &W::reviveButtonTrans)
        .field("restartButtonTrans", &W::restartButtonTrans)
        .field("menuButtonTrans", &W::menuButtonTrans)
        .field("quitButtonTrans", &W::quitButtonTrans)
        .field("reviveSilverPrice", &W::reviveSilverPrice)
        .operation("NextAdventureStage", &W::NextAdventureStage)
        .operation("failAndGotoStartScene", &W::failAndGotoStartScene)
        .operation("gotoStartScene", &W::gotoStartScene)
        .operation("revive", &W::revive)
        .operation("restart", &W::restart)
        .operation("quitGame", &W::quitGame);
}

void WinOrFailWindow::onEnable() {
    UI::onEnable();
    showReachableButtons();
}

void WinOrFailWindow::showReachableButtons() {
    SceneController* sc = SceneController::SC();
    // Without a scene controller this is false, so no revive is offered; revive makes the same
    // phase test before acting.
    bool fought = sc && sc->battlePhase == BattlePhases::Continue;
    bool adventureGoesOn = isWinOrFailWindow && static_cast<bool>(BattleHooks::gotoNextAdventureStage);
    setShown(moreStageIsMakingTrans.get(), false);
    // The order of this array is the order in which places are recorded and handed out, so moving
    // a row moves its button on screen.
    const std::pair<GameObject*, bool> buttons[] = {
        {nextStageButtonTrans.get(), adventureGoesOn},
        {reviveButtonTrans.get(), !isWinOrFailWindow && fought},
        {restartButtonTrans.get(), static_cast<bool>(BattleHooks::reloadBattleScene)},
        {menuButtonTrans.get(), static_cast<bool>(BattleHooks::gotoStartScene)},
        {quitButtonTrans.get(), static_cast<bool>(BattleHooks::quitGame)},
    };
    // Must run before the loop below moves anything, and only once: a later show would otherwise
    // record shifted positions as the authored ones. Missing buttons add no place, and if none
    // exists yet the next show tries again.
    if (places_.empty())
        for (const auto& [button, shown] : buttons)
            if (button) places_.push_back(button->localPosition());
    std::size_t next = 0;
    // Only a shown button uses up a place. Example: with all five buttons on a fail window in
    // phase Continue, and no quit hook, next stage is hidden, revive takes place 0, restart 1 and
    // menu 2.
    for (const auto& [button, shown] : buttons) {
        if (!button) continue;
        setShown(button, shown);
        if (shown && next < places_.size()) button->setLocalPosition(places_[next++]);
    }
}

void WinOrFailWindow::NextAdventureStage() {
    if (!BattleHooks::gotoNextAdventureStage) {
        log::error("NextAdventureStage: there is no next adventure stage");
        return;
    }
    BattleHooks::gotoNextAdventureStage();
}

void WinOrFailWindow::failAndGotoStartScene() {
    // The loss is declared before the hook is tested, so the battle is lost even when there is no
    // main menu to go to.
    if (SceneController* sc = SceneController::SC()) {
        // Giving up uses no revive chance: the battle is lost now.
        sc->costSilverToRiviveChanceCount = 0;
        sc->YouFail();
    }
    if (!BattleHooks::gotoStartScene) {
        log::error("failAndGotoStartScene: no main menu to go to");
        return;
    }
    BattleHooks::gotoStartScene();
}

void WinOrFailWindow::gotoStartScene() {
    if (!BattleHooks::gotoStartScene) {
        log::error("gotoStartScene: no main menu to go to");
        return;
    }
    BattleHooks::gotoStartScene();
}

void WinOrFailWindow::revive() {
    SceneController* sc = SceneController::SC();
    if (!sc || sc->battlePhase != BattlePhases::Continue) {
        log::error("revive: the battle is over");
        return;
    }
    // Hidden first, then healed. The health task runs on the game controller when there is one,
    // and on this window, just hidden, only as a fallback.
    setShown(&gameObject(), false);
    if (GameController* gc = GameController::GC())
        gc->startTask(PlayerHealthsPanel::addPlayerHealth(1), "revive");
    else
        startTask(PlayerHealthsPanel::addPlayerHealth(1), "revive");
}

void WinOrFailWindow::restart() {
    if (!BattleHooks::reloadBattleScene) {
        log::error("restart: the battle scene cannot be loaded again");
        return;
    }
    if (BattleFieldController* bc = BattleFieldController::BC()) bc->Restart();
}

void WinOrFailWindow::quitGame() {
    if (!BattleHooks::quitGame) {
        log::error("quitGame: this program cannot quit from the battle");
        return;
    }
    BattleHooks::quitGame();
}

}  // namespace cg
