// Runs cardgame-desktop in screenshot mode on the demo scene and looks at the picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "scene_renderer.h"
#include "support/temp_dir.h"

namespace cg::test {
namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // standard output and error
};

// Runs the program (under the sanitizers of the test build, leak checker included).
ProgramRun runDesktop(const std::string& arguments) {
    const char* source = std::getenv("CARDGAME_SOURCE_DIR");
    std::string command = std::string("'") + CARDGAME_DESKTOP_PROGRAM + "' --content '" +
                          (source ? source : ".") + "/content' " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Picture load(const std::filesystem::path& file) {
    Picture raw(IMG_Load(file.c_str()));
    if (!raw) return nullptr;
    return Picture(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Uint32 pixel(const SDL_Surface& s, int x, int y) {
    auto* row = static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
}

constexpr Uint32 rgb(SDL_Color c) {
    return (static_cast<Uint32>(c.r) << 16) | (static_cast<Uint32>(c.g) << 8) | c.b;
}
constexpr Uint32 kBar = rgb(desktop::SceneRenderer::kBarColour);
constexpr Uint32 kBackground = rgb(desktop::SceneRenderer::kBackgroundColour);

// Whether every pixel of the rectangle [x0, x1) x [y0, y1) is bar colour.
bool allBar(const SDL_Surface& s, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pixel(s, x, y) != kBar) return false;
    return true;
}

TEST(ScreenshotTest, DemoSceneFillsThePortraitLayoutAndLetterboxesOtherWindows) {
    struct Case {
        const char* window;  // nullptr: the default
        int width, height;
        int layoutX, layoutY, layoutWidth, layoutHeight;  // where the 9:16 layout lands
    };
    for (Case c :
         {Case{nullptr, 540, 960, 0, 0, 540, 960}, Case{"900x960", 900, 960, 180, 0, 540, 960},
          Case{"540x1200", 540, 1200, 0, 120, 540, 960}, Case{"270x480", 270, 480, 0, 0, 270, 480}}) {
        SCOPED_TRACE(c.window ? c.window : "default window");
        TempDir dir;
        std::filesystem::path file = dir / "shot.png";
        std::string args =
            "--data-dir '" + dir.path().string() + "' --screenshot '" + file.string() + "' --frames 3";
        if (c.window) args += std::string(" --window ") + c.window;
        ProgramRun run = runDesktop(args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("3 frames"), std::string::npos) << run.output;
        Picture picture = load(file);
        ASSERT_TRUE(picture) << IMG_GetError();
        const SDL_Surface& s = *picture;
        ASSERT_EQ(s.w, c.width);
        ASSERT_EQ(s.h, c.height);

        // Bars left and right, or above and below, and none inside the layout.
        EXPECT_TRUE(allBar(s, 0, 0, c.layoutX, c.height));
        EXPECT_TRUE(allBar(s, c.layoutX + c.layoutWidth, 0, c.width, c.height));
        EXPECT_TRUE(allBar(s, 0, 0, c.width, c.layoutY));
        EXPECT_TRUE(allBar(s, 0, c.layoutY + c.layoutHeight, c.width, c.height));
        // The layout's left edge beside the grid shows the background, on its first column.
        EXPECT_EQ(pixel(s, c.layoutX, c.layoutY + c.layoutHeight / 2), kBackground);

        // A real picture: many colours (floors, pieces, anti-aliased Chinese text).
        std::set<Uint32> colours;
        for (int y = c.layoutY; y < c.layoutY + c.layoutHeight; y += 3)
            for (int x = c.layoutX; x < c.layoutX + c.layoutWidth; x += 3) colours.insert(pixel(s, x, y));
        EXPECT_GT(colours.size(), 50u);
    }
}

TEST(ScreenshotTest, BadArgumentsAndUnwritableFilesFailWithAMessage) {
    TempDir dir;
    struct Case {
        std::string args;
        std::string message;
    };
    for (const Case& c :
         {Case{"--screenshot x.png --window 12", "WIDTHxHEIGHT"},
          Case{"--screenshot x.png --frames 0", "--frames"}, Case{"--map M1", "--stage"},
          Case{"--screenshot '" + (dir / "missing" / "shot.png").string() + "'", "cannot write"}}) {
        ProgramRun run = runDesktop("--data-dir '" + dir.path().string() + "' " + c.args);
        EXPECT_NE(run.exitCode, 0) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
    }
}

}  // namespace
}  // namespace cg::test
