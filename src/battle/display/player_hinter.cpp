/*
 * Shows short messages to the player and keeps a bounded list of them for a later reader. A hint
 * is recorded first and displayed second, so the list also holds hints that had no template or
 * container to appear in. Each displayed hint is its own object, which removes itself after its
 * show time.
 */
#include "battle/display/player_hinter.h"

#include "battle/battle_links.h"
#include "battle/display/main_scene_ui.h"
#include "core/resource_loader.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(PlayerHinter)

void PlayerHinter::describe(ClassBuilder<PlayerHinter>& c) {
    c.field("contentText", &PlayerHinter::contentText).field("showTime", &PlayerHinter::showTime);
}

namespace {

std::vector<std::string>& shownHints() {
    static std::vector<std::string> hints;
    return hints;
}

GameObject* hintContainer() {
    // The main menu's container wins when it exists; otherwise the battle display's is used.
    if (BattleLinks::mainMenuHintContainer)
        if (GameObject* menu = BattleLinks::mainMenuHintContainer()) return menu;
    MainSceneUI* ui = MainSceneUI::Single();
    return ui ? ui->PlayerHinterPanelTrans() : nullptr;
}

}  // namespace

void PlayerHinter::hintPlayer(std::string_view content) {
    if (content.empty()) return;
    std::vector<std::string>& kept = shownHints();
    // The oldest hint makes room before the new one is added, so the list stays within the limit.
    if (kept.size() >= kMaxKeptHints) kept.erase(kept.begin());
    kept.emplace_back(content);

    const Template* prefab = ResourceLoader::getPrefabNoWarning(kPrefabName);
    GameObject* container = hintContainer();
    if (!prefab || !container) {
        log::warn("hint not displayed ({}): {}", !prefab ? "no template PlayerHinter" : "no hint container",
                  content);
        return;
    }
    GameObject& hint = prefab->instantiate(*container);
    container->setAsLastSibling();
    PlayerHinter* hinter = hint.getBehaviour<PlayerHinter>();
    UiText* text = hinter ? hinter->contentText.get() : nullptr;
    // Falls back to the first text below the hint when the template has no linked one.
    if (!text) text = hint.getBehaviourInChildren<UiText>(true);
    if (!text) log::warn("template PlayerHinter has no text to show the hint in: {}", content);
    showText(text, std::string(content));
}

std::vector<std::string> PlayerHinter::takeShownHints() {
    std::vector<std::string> out;
    // Swapping with an empty list empties the store, so each hint is handed out once.
    out.swap(shownHints());
    return out;
}

void PlayerHinter::start() {
    UI::start();
    // The hint may be destroyed before the timer fires, so the callback holds it weakly.
    Weak<GameObject> self = &gameObject();
    invoke(
        [self] {
            if (GameObject* o = self.get()) Engine::get().destroy(*o);
        },
        showTime > 0 ? showTime : 0);
}

}  // namespace cg
