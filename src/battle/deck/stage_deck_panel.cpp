#include "battle/deck/stage_deck_panel.h"

#include "battle/battle_hooks.h"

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
    BattleHooks::stageDeckButtonPosition = [] { return single ? single->ButtonPosition() : Vec2{0, 0}; };
    BattleHooks::stageDeckButtonShake = [] {
        if (single) single->buttonShake();
    };
}

void StageDeckPanel::onDestroy() {
    if (single != this) return;
    single = nullptr;
    BattleHooks::stageDeckButtonPosition = nullptr;
    BattleHooks::stageDeckButtonShake = nullptr;
}

}  // namespace cg
