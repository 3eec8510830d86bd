#include "drive_command.h"

#include <iostream>
#include <memory>
#include <string>

#include "game/drive_session.h"
#include "game/game_options_cli.h"
#include "game/game_process.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg::cli {

void addDriveCommand(CLI::App& app) {
    auto options = std::make_shared<GameOptions>();
    CLI::App* cmd = app.add_subcommand("drive",
                                       "Play the game headless: one JSON request per line on standard "
                                       "input, one JSON answer per line on standard output");
    addGameOptions(*cmd, *options);
    cmd->callback([options] {
        log::setConsoleLevel(log::Level::Error);
        try {
            GameProcess process(*options);
            DriveSession session(process);
            std::string line;
            while (!session.quitRequested() && std::getline(std::cin, line)) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.find_first_not_of(" \t") == std::string::npos) continue;
                std::cout << session.handleLine(line) << '\n' << std::flush;
            }
        } catch (const GameError& e) {
            std::cerr << "error: " << e.what() << '\n';
            throw CLI::RuntimeError(1);
        }
    });
}

}  // namespace cg::cli
