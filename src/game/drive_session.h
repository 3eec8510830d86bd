#pragma once
// DriveSession: the automation protocol. Each request is one JSON object on one line; each answer
// is one JSON object on one line with "ok" (and "error" when refused), "hints" (the texts shown
// to the player since the previous answer) and "errors" (the error lines logged since then). A refused request changes nothing. docs/DRIVER.md
// describes every command.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/battle_driver.h"
#include "game/game_process.h"
#include "platform/log.h"

namespace cg {

class DriveSession {
  public:
    // Frames an acting command may run while waiting for the game to wait only for the player.
    static constexpr int kSettleFrames = BattleDriver::kSettleFrames;

    explicit DriveSession(GameProcess& process);

    // Answers one request line (never throws).
    std::string handleLine(std::string_view line);
    bool quitRequested() const { return quit_; }

  private:
    using Handler = std::function<nlohmann::json(const nlohmann::json& request)>;
    nlohmann::json dispatch(const nlohmann::json& request);
    // Registers an acting command: its answer carries "settled".
    void acting(const std::string& name, std::function<void(const nlohmann::json&)> act);

    GameProcess& process_;
    BattleDriver driver_;
    log::LogCapture logged_;  // the lines logged since the previous answer (its errors are sent)
    std::map<std::string, Handler, std::less<>> handlers_;
    bool quit_ = false;
};

}  // namespace cg
