#pragma once
// BattleStarter: a behaviour of the battle scene that starts a new battle entered through the
// scene flow (SceneFlow::startOnArrival): once the stage lives and has had its first frame, the
// first deal and the first turn (gameStart). A restored battle goes on in its saved turn instead.
#include "platform/behaviour.h"
#include "platform/task.h"

namespace cg {

class BattleStarter : public Behaviour {
    CG_CLASS(BattleStarter, Behaviour)
  protected:
    void start() override;

  private:
    Task run();
};

}  // namespace cg
