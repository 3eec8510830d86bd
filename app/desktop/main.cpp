// cardgame-desktop: the game in a window.
#include <CLI/CLI.hpp>

#include "desktop_client.h"
#include "desktop_options.h"

// Parses the command line and runs the client; on bad arguments or a help request CLI11_PARSE
// returns first.
int main(int argc, char** argv) {
    CLI::App app{"cardgame-desktop: the tactical card game in a window"};
    cg::desktop::DesktopOptions options;
    cg::desktop::addDesktopOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    return cg::desktop::runDesktop(options);
}
