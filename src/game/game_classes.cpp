#include "game/game_classes.h"

#include "abilities/abilities_classes.h"
#include "battle/battle_classes.h"
#include "catalogue/catalogue_classes.h"
#include "core/core_classes.h"
#include "modes/modes_classes.h"

namespace cg {

// One call per layer, lowest first; each layer's function adds its own concrete classes (see
// platform/class_registry.h). Add a layer's function here when the layer gets content classes.
void registerGameClasses(ClassRegistry& registry) {
    registerPlatformClasses(registry);
    registerCoreClasses(registry);
    registerBattleClasses(registry);
    registerAbilitiesClasses(registry);
    registerCatalogueClasses(registry);
    registerModesClasses(registry);
}

}  // namespace cg
