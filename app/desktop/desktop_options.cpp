/*
 * Declares the command line options of the desktop client and stores their parsed values in a
 * DesktopOptions. Plain values are bound to their fields, while the others go through callbacks
 * that CLI11 runs during parsing and that convert the text first. A bad value or a missing
 * companion option becomes a CLI11 parse error.
 */
#include "desktop_options.h"

#include <charconv>

#include "game/game_options_cli.h"

namespace cg::desktop {

namespace {

// Accepts only text that is a whole positive number: an empty text, 12a, 0, -3 and a value too
// large for int give false. out may already be changed then, as with 12a, which stores 12 before
// the rest is noticed.
bool parsePositive(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out > 0;
}

}  // namespace

// The bindings and callbacks keep references to options, so it must stay alive and in place until
// parsing is done.
void addDesktopOptions(CLI::App& app, DesktopOptions& options) {
    cli::addGameOptions(app, options.game);
    auto* map = app.add_option_function<std::string>(
        "--map", [&options](const std::string& m) { options.map = m; }, "The map of the battle to start");
    auto* stage = app.add_option_function<std::string>(
        "--stage", [&options](const std::string& s) { options.stage = s; },
        "The stage of the battle to start");
    // Each needs the other, so giving just one of them is a parse error.
    map->needs(stage);
    stage->needs(map);
    auto* shot = app.add_option_function<std::string>(
        "--screenshot", [&options](const std::string& file) { options.screenshot = file; },
        "Render offscreen (no display needed), write the last frame to this PNG file and exit");
    app.add_option("--frames", options.frames, "Frames rendered in screenshot mode (default 1)")
        ->check(CLI::PositiveNumber)
        ->needs(shot);
    app.add_option("--back-at", options.backAt,
                   "Screenshot mode: press the back key (Escape) before that frame, e.g. to show the pause panel")
        ->check(CLI::NonNegativeNumber)
        ->needs(shot);
    auto* pointerAt = app.add_option_function<std::string>(
                              "--pointer-at",
                              [&options](const std::string& at) {
                                  // 270,480 splits at index 3 into 270 and 480. Text with a second
                                  // comma fails, because the part after the first must be a number
                                  // as a whole.
                                  auto comma = at.find(',');
                                  int x = 0, y = 0;
                                  if (comma == std::string::npos ||
                                      !parsePositive(std::string_view(at).substr(0, comma), x) ||
                                      !parsePositive(std::string_view(at).substr(comma + 1), y))
                                      throw CLI::ValidationError("--pointer-at", "expected X,Y in window pixels");
                                  options.pointerAt = std::pair{x, y};
                              },
                              "Screenshot mode: the mouse hovers over this window pixel X,Y from the first frame")
                              ->type_name("X,Y")
                              ->needs(shot);
    // Needing --pointer-at also brings in --screenshot, which that option needs itself.
    app.add_option("--press-at", options.pressAt,
                   "Screenshot mode: press the left button at --pointer-at before that frame and hold it")
        ->check(CLI::NonNegativeNumber)
        ->needs(pointerAt);
    app.add_option_function<std::string>(
           "--window",
           [&options](const std::string& size) {
               // 540x960 splits at index 3; each side must lie from 1 to 8192, and the two fields
               // are set only when both pass.
               auto x = size.find('x');
               int w = 0, h = 0;
               if (x == std::string::npos || !parsePositive(std::string_view(size).substr(0, x), w) ||
                   !parsePositive(std::string_view(size).substr(x + 1), h) || w > 8192 || h > 8192)
                   throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT in pixels, e.g. 540x960");
               options.windowWidth = w;
               options.windowHeight = h;
           },
           "Window size in pixels, WIDTHxHEIGHT (default 540x960)")
        ->type_name("WxH");
    app.add_option_function<std::string>(
        "--font", [&options](const std::string& file) { options.font = file; },
        "The font file for the texts (default: the CJK font fontconfig finds, WenQuanYi Micro Hei)");
    app.add_flag(
        "--accelerated", options.accelerated,
        "Draw the window through the GPU (default: the software renderer, which needs far less memory)");
}

}  // namespace cg::desktop
