/*
 * Hands the class records of the four behaviours to the registry; a further behaviour that content
 * should name needs its own line.
 */
#include "modes/modes_classes.h"

#include "modes/battle_starter.h"
#include "modes/game_archive_manager.h"
#include "modes/interlude.h"
#include "modes/main_menu_panel.h"

namespace cg {

void registerModesClasses(ClassRegistry& registry) {
    registry.add(GameArchiveManager::staticClass());
    registry.add(Interlude::staticClass());
    registry.add(MainMenuPanel::staticClass());
    registry.add(BattleStarter::staticClass());
}

}  // namespace cg
