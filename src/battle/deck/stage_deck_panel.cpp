/*
 * Registers the live panel for Single() and resolves the button object through a weak link.
 */
#include "battle/deck/stage_deck_panel.h"

namespace cg {

CG_DEFINE_CLASS(StageDeckPanel)

void StageDeckPanel::describe(ClassBuilder<StageDeckPanel>& c) {
    c.field("stageDeckButtonTrans", &StageDeckPanel::stageDeckButtonTrans)
        .operation("buttonShake", &StageDeckPanel::buttonShake);
}

GameObject& StageDeckPanel::StageDeckButtonTrans() {
    GameObject* button = stageDeckButtonTrans.get();
    return button ? *button : gameObject();
}

void StageDeckPanel::awake() {
    Extension::awake();
    single = this;
}

void StageDeckPanel::onDestroy() {
    // A panel that another one has replaced must not clear its successor's registration.
    if (single != this) return;
    single = nullptr;
}

}  // namespace cg
