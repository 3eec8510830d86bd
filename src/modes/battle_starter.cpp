#include "modes/battle_starter.h"

#include "battle/scene_controller.h"
#include "modes/scene_flow.h"

namespace cg {

CG_DEFINE_CLASS(BattleStarter)

void BattleStarter::start() {
    if (SceneFlow::startOnArrival) startTask(run(), "BattleStarter");
}

Task BattleStarter::run() {
    // The stage's controller appears on the battle root's first frame; give it its own first frame.
    while (!SceneController::SC()) {
        if (!SceneFlow::startOnArrival) co_return;
        co_await nextFrame();
    }
    co_await nextFrame();
    if (!SceneFlow::startOnArrival) co_return;
    SceneFlow::startOnArrival = false;
    if (SceneController* sc = SceneController::SC(); sc && sc->turnCount < 0) sc->gameStart();
}

}  // namespace cg
