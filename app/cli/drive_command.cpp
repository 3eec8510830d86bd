/*
 * Answers requests in a loop around one game: the callback builds a GameProcess from the parsed
 * options, wraps it in a DriveSession and hands that each line read until the session asks to quit
 * or the input ends. A game that cannot be built ends the command with exit code 1.
 */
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
    // The callback runs after this function has returned, so it shares ownership of the options
    // the parser fills.
    auto options = std::make_shared<GameOptions>();
    CLI::App* cmd = app.add_subcommand("drive",
                                       "Play the game headless: one JSON request per line on standard "
                                       "input, one JSON answer per line on standard output (docs/DRIVER.md)");
    addGameOptions(*cmd, *options);
    addLogFileOption(*cmd, *options);
    cmd->callback([options] {
        log::setConsoleLevel(log::Level::Error);
        std::unique_ptr<GameProcess> process;
        {
            log::LogCapture loading;  // content problems are logged as they are found
            try {
                process = std::make_unique<GameProcess>(*options);
            } catch (const GameError& e) {
                // An error the capture already holds was logged, so it is not printed twice.
                if (!loading.contains(log::Level::Error, e.what()))
                    std::cerr << "error: " << e.what() << '\n';
                throw CLI::RuntimeError(1);
            }
        }
        DriveSession session(*process);
        std::string line;
        while (!session.quitRequested() && std::getline(std::cin, line)) {
            // Input with CRLF line ends leaves a carriage return after getline.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.find_first_not_of(" \t") == std::string::npos) continue;
            // Flushed per answer: a caller that waits for it before sending the next request would
            // otherwise hang.
            std::cout << session.handleLine(line) << '\n' << std::flush;
        }
    });
}

}  // namespace cg::cli
