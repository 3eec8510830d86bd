/*
 * Adds a resistor on enable and removes one on disable, under the scene object's name, which must
 * stay unchanged in between.
 */
#include "events/resist_player_control.h"

#include "events/game_controller.h"
#include "platform/game_object.h"

namespace cg {

CG_DEFINE_CLASS(ResisitPlayerControl)

void ResisitPlayerControl::onEnable() {
    if (GameController* gc = GameController::GC()) gc->resistPlayerControl(gameObject().name());
}

void ResisitPlayerControl::onDisable() {
    if (GameController* gc = GameController::GC()) gc->cancelResistPlayerControl(gameObject().name());
}

}  // namespace cg
