#include "battle/battle_classes.h"

#include "battle/display/flotage.h"
#include "battle/display/main_scene_ui.h"
#include "battle/display/player_healths_panel.h"
#include "battle/display/player_hinter.h"
#include "battle/display/ui.h"
#include "battle/display/wave_change_hinter.h"

namespace cg {

void registerBattleClasses(ClassRegistry& registry) {
    // The display's base, so that references may name it in "class".
    registry.add(UI::staticClass());
    registry.add(MainSceneUI::staticClass());
    registry.add(PlayerHealthsPanel::staticClass());
    registry.add(Flotage::staticClass());
    registry.add(PlayerHinter::staticClass());
    registry.add(WaveChangeHinter::staticClass());
}

}  // namespace cg
