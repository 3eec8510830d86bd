/*
 * Offers the menu's actions to content by name and passes them on to SceneFlow, while the first
 * frame brings the labels, the save directories and the profile up to date. Child objects are
 * looked up by name and may be absent, in which case their step is skipped.
 */
#include "modes/main_menu_panel.h"

#include "battle/battle_links.h"
#include "modes/scene_flow.h"
#include "persistence/game_archive_files.h"
#include "persistence/persistent_game_data.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"

namespace cg {

CG_DEFINE_CLASS(MainMenuPanel)

void MainMenuPanel::describe(ClassBuilder<MainMenuPanel>& c) {
    using M = MainMenuPanel;
    // Content refers to these strings, so renaming one breaks the buttons bound to it.
    c.operation("continueGame", &M::continueGame)
        .operation("gotoRogue", &M::gotoRogue)
        .operation("enterGame", &M::enterGame);
}

void MainMenuPanel::awake() {
    single = this;
    // The hook looks the menu up when called and captures nothing, so it cannot hold on to a
    // destroyed panel.
    BattleLinks::mainMenuHintContainer = []() -> GameObject* {
        return single ? single->gameObject().findChild("Hints") : nullptr;
    };
}

void MainMenuPanel::onDestroy() {
    // A panel that has been succeeded by another must leave the newer one's pointer and hook
    // alone.
    if (single != this) return;
    single = nullptr;
    BattleLinks::mainMenuHintContainer = nullptr;
}

void MainMenuPanel::start() {
    if (GameObject* wins = gameObject().findChild("WinTimes")) {
        const int count = PersistentGameData::WinTimes();
        // Hidden at 0 wins; at 3 the label reads "胜利次数: 3".
        wins->setActive(count > 0);
        if (UiText* text = wins->getBehaviour<UiText>()) text->text = "胜利次数: " + std::to_string(count);
    }
    refreshContinueButton();
    files::createDirectory(GameArchiveFiles::BATTLEFIELD_DIRECTORY());
    files::createDirectory(GameArchiveFiles::ADVENTURE_DIRECTORY());
    // No login yet: opening the menu is entering the game.
    enterGame();
}

void MainMenuPanel::refreshContinueButton() {
    if (GameObject* button = gameObject().findChild("Continue")) button->setActive(SceneFlow::IsContinueAvailable());
}

void MainMenuPanel::continueGame() {
    SceneFlow::continueGame();
}

void MainMenuPanel::gotoRogue() {
    SceneFlow::gotoNewRun(std::nullopt);
}

void MainMenuPanel::enterGame() {
    PersistentGameData::logArchiveVersion();
}

}  // namespace cg
