/*
 * Finds the root of the battle display and turns the numbers the battle passes in into texts,
 * floating changes and shown or hidden parts. The writers keep no copy of the values: each call
 * formats its arguments and puts them straight on the scene's text objects. The root is searched
 * for once and then held weakly, so a new scene's root is found after the old one dies. The
 * per-frame update handles the back key, offering it to the top modal panel before the pause panel
 * is considered.
 */
#include "battle/display/main_scene_ui.h"

#include <fmt/format.h>

#include <cstdint>

#include "battle/battle_links.h"
#include "battle/display/flotage.h"
#include "battle/display/player_healths_panel.h"
#include "battle/display/wave_change_hinter.h"
#include "core/utility/display.h"
#include "events/game_controller.h"
#include "platform/engine.h"
#include "platform/modal_panel.h"

namespace cg {

CG_DEFINE_CLASS(MainSceneUI)

void MainSceneUI::describe(ClassBuilder<MainSceneUI>& c) {
    using M = MainSceneUI;
    c.field("playerHealthsPanelSingle", &M::playerHealthsPanelSingle)
        .field("putEnergyText", &M::putEnergyText)
        .field("nextTurnButton_CopperCoinText", &M::nextTurnButton_CopperCoinText)
        .field("moveEnergyText", &M::moveEnergyText)
        .field("maxPutEnergyGoUpHinter", &M::maxPutEnergyGoUpHinter)
        .field("maxPutEnergyGoUpHinterText", &M::maxPutEnergyGoUpHinterText)
        .field("changePutEnergyForetell", &M::changePutEnergyForetell)
        .field("changePutEnergyForetellText", &M::changePutEnergyForetellText)
        .field("copperCoinText", &M::copperCoinText)
        .field("wavePanel", &M::wavePanel)
        .field("waveChangeHinter", &M::waveChangeHinter)
        .field("flotagesTrans", &M::flotagesTrans)
        .field("playerHinterPanelTrans", &M::playerHinterPanelTrans)
        .field("stageTitleText", &M::stageTitleText)
        .field("winWindow", &M::winWindow)
        .field("failWindow", &M::failWindow)
        .field("stopPanel", &M::stopPanel)
        .field("energyPanel", &M::energyPanel)
        .field("deckPanelSingle", &M::deckPanelSingle)
        .field("stageDeckPanelSingle", &M::stageDeckPanelSingle)
        .field("deckButtonTrans", &M::deckButtonTrans)
        .field("rewardPanelSingle", &M::rewardPanelSingle)
        .field("selectCardPanelSingle", &M::selectCardPanelSingle)
        .field("relicPanelSingle", &M::relicPanelSingle)
        .field("handbookPanelSingle", &M::handbookPanelSingle)
        .field("panelCloserIns", &M::panelCloserIns)
        .field("gameIntroductions", &M::gameIntroductions)
        .operation("openStopPanel", &M::openStopPanel);
}

namespace {
// Weak, so it empties itself when the display is destroyed and the next Single() searches again.
Weak<MainSceneUI> single;
}

MainSceneUI* MainSceneUI::Single() {
    if (MainSceneUI* ui = single.get()) return ui;
    Engine* engine = Engine::tryGet();
    if (!engine) return nullptr;
    // A root already waiting to be destroyed is skipped, so that a dying display is not cached in
    // place of its successor. The name must match too; another object carrying this behaviour is
    // not taken.
    for (MainSceneUI* ui : engine->activeScene().findBehaviours<MainSceneUI>(true))
        if (ui->hasGameObject() && ui->gameObject().name() == "MainSceneUI" && !ui->isDestroyPending()) {
            single = ui;
            return ui;
        }
    return nullptr;
}

// Looks the child up by name on each call, with nothing cached. A missing panel, child or text
// gives nullptr.
UiText* MainSceneUI::wavePanelText(std::string_view child) const {
    GameObject* panel = wavePanel.get();
    GameObject* holder = panel ? panel->findChild(child) : nullptr;
    return holder ? holder->getBehaviourInChildren<UiText>(true) : nullptr;
}

void MainSceneUI::showPutEnergy(int putEnergy, std::int64_t copper) {
    showText(putEnergyText, std::to_string(putEnergy));
    // A negative number brings its own minus sign, so only the other branch adds one: 12 reads
    // "+12", 0 reads "+0" and -3 reads "-3".
    showText(nextTurnButton_CopperCoinText,
             copper >= 0 ? fmt::format("+{}", copper) : fmt::format("{}", copper));
}

void MainSceneUI::showMoveEnergy(int oldValue, int newValue) {
    // Widened before subtracting, because the difference of two ints may not fit in an int.
    std::int64_t change = static_cast<std::int64_t>(newValue) - oldValue;
    // An unchanged value makes no floating text, but the number below is still rewritten, so the
    // call can also serve to refresh it. Going from 3 to 5 floats a green "+2"; from 5 to 3, a red
    // "-2".
    if (change != 0) {
        // Without a move-energy text the change floats from the display root's own position
        // instead.
        Vec3 at = moveEnergyText ? moveEnergyText->gameObject().position() : gameObject().position();
        Color color = change > 0 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
        std::string text = change > 0 ? fmt::format("+{}", change) : fmt::format("{}", change);
        Flotage::create("Flotage_Middle", at.x, at.y, text, color.r, color.g, color.b, color.a);
    }
    showText(moveEnergyText, std::to_string(newValue));
}

void MainSceneUI::showMaxPutEnergyGoUp(int maxPutEnergy) {
    // The text is written before the banner is shown, so the banner does not appear with an old
    // number.
    showText(maxPutEnergyGoUpHinterText, std::to_string(maxPutEnergy));
    setShown(maxPutEnergyGoUpHinter.get(), true);
}

void MainSceneUI::showChangePutEnergyForetell(int costPutEnergyOnPut) {
    showText(changePutEnergyForetellText, fmt::format("-{}", costPutEnergyOnPut));
    setShown(changePutEnergyForetell.get(), true);
}

void MainSceneUI::closeChangePutEnergyForetell() {
    setShown(changePutEnergyForetell.get(), false);
}

void MainSceneUI::showCopperCoin(int copperCoin) {
    showText(copperCoinText, std::to_string(copperCoin));
}

void MainSceneUI::showCurrentWaveCount(int currentWaveOrder) {
    showText(CurrentWaveCountText(), std::to_string(currentWaveOrder));
}

void MainSceneUI::showAllWaveCount(int waveCount) {
    showText(AllWaveCountText(), std::to_string(waveCount));
}

void MainSceneUI::showStageTitle(std::string title) {
    showText(stageTitleText, std::move(title));
}

void MainSceneUI::openStopPanel() {
    setShown(stopPanel.get(), true);
}

void MainSceneUI::update() {
    UI::update();
    if (!Engine::get().pointer().takeBackPress()) return;
    // The back key closes the panel on top; an end window stays until one of its buttons is used.
    if (ModalPanel* top = ModalPanel::top()) {
        // A panel that may not be closed this way still ends the handling here, so the pause panel
        // cannot open while a modal panel is on top.
        if (top->closeOnBack) top->gameObject().setActive(false);
        return;
    }
    GameController* gc = GameController::GC();
    // With no controller the player counts as free to act, and with no phase link the battle
    // counts as still going on, so the display can pause without either.
    bool playerMayAct = !gc || gc->IsAllowPlayerControl();
    BattlePhases phase = BattleLinks::battlePhase ? BattleLinks::battlePhase() : BattlePhases::Continue;
    if (playerMayAct && phase == BattlePhases::Continue) openStopPanel();
}

}  // namespace cg
