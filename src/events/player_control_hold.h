#pragma once
// PlayerControlHold: holds a player-control resistor of the application controller from its
// construction to its destruction. Kept in a task's frame, it is given back however the task ends:
// at its end, by an error escaping it, or with its owner.
#include <string>

#include "events/game_controller.h"

namespace cg {

class PlayerControlHold {
  public:
    explicit PlayerControlHold(std::string name) : PlayerControlHold(GameController::GC(), std::move(name)) {}
    PlayerControlHold(GameController* gc, std::string name) : name_(std::move(name)), gc_(gc) {
        if (GameController* held = gc_.get()) held->resistPlayerControl(name_);
    }
    ~PlayerControlHold() {
        if (GameController* held = gc_.get()) held->cancelResistPlayerControl(name_);
    }
    PlayerControlHold(const PlayerControlHold&) = delete;
    PlayerControlHold& operator=(const PlayerControlHold&) = delete;

  private:
    std::string name_;
    Weak<GameController> gc_;
};

}  // namespace cg
