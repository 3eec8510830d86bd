// cardgame: the command-line tool of the game.
#include <CLI/CLI.hpp>

#include <iostream>

#include "drive_command.h"
#include "save_command.h"
#include "sim_command.h"
#include "tui_command.h"
#include "validate_command.h"

// The add functions only register; the chosen command's callback runs inside CLI11_PARSE, which
// returns from main with the code of a thrown CLI::RuntimeError.
int main(int argc, char** argv) {
    CLI::App app{"cardgame: the tactical card game's command-line tool"};
    app.set_version_flag("--version", std::string("cardgame ") + CARDGAME_VERSION);
    // No subcommand is accepted too, and prints the help with exit code 0.
    app.require_subcommand(0, 1);
    cg::cli::addDriveCommand(app);
    cg::addSaveCommand(app);
    cg::cli::addSimCommand(app);
    cg::cli::addValidateCommand(app);
    cg::cli::addTuiCommand(app);
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) {
        std::cout << app.help();
    }
    return 0;
}
