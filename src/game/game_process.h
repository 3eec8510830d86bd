#pragma once
// GameProcess: one running game. It applies the shared options (data root, seed, fast mode),
// registers every class, loads the content once and owns the engine.
#include <memory>

#include "game/game_options.h"
#include "platform/class_registry.h"
#include "platform/engine.h"

namespace cg {

class GameProcess {
  public:
    // Loads the content and creates the common constants from it; a content problem is an error
    // (GameError with every problem logged), as is a content without the template CommonConstants.
    explicit GameProcess(const GameOptions& options);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    Engine& engine() { return *engine_; }
    const GameOptions& options() const { return options_; }
    const ClassRegistry& classes() const { return classes_; }

  private:
    // Ends the engine and gives back every process-wide choice the game made.
    void release();

    GameOptions options_;
    // The animation durations before fast mode changed them, given back at the end.
    float fillTime_, attackTime_, putCardTime_;
    ClassRegistry classes_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace cg
