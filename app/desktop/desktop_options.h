#pragma once
// The options of cardgame-desktop: the shared game options, the battle to start, the window and
// the screenshot mode.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "game/game_options.h"

namespace cg::desktop {

struct DesktopOptions {
    GameOptions game;
    std::optional<std::string> map;  // with stage: the battle to start
    std::optional<std::string> stage;
    std::optional<std::filesystem::path> screenshot;  // render offscreen, write the last frame, exit
    int frames = 1;                                   // frames rendered in screenshot mode
    std::optional<int> backAt;                        // screenshot mode: the back key before that frame
    // Screenshot mode: the mouse over this window pixel from the first frame (hovering), and a
    // left press there from frame pressAt on, held to the end.
    std::optional<std::pair<int, int>> pointerAt;
    std::optional<int> pressAt;
    int windowWidth = 540;
    int windowHeight = 960;
    std::optional<std::filesystem::path> font;  // the font file; found through fontconfig when empty
    bool accelerated = false;                   // the window through the GPU instead of the software renderer
};

void addDesktopOptions(CLI::App& app, DesktopOptions& options);

}  // namespace cg::desktop
