// Runs cardgame-desktop in screenshot mode on the dressed first map (tests/fixtures/play) and looks
// at the picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "scene_renderer.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // standard output and error
};

// The fixture's battle, entered at once (without it the game opens its menu).
const std::string kBattle = "--map Map_First --stage BattleRoot";

// Runs the program (under the sanitizers of the test build, leak checker included).
ProgramRun runDesktop(const std::string& arguments) {
    std::string command = std::string("'") + CARDGAME_DESKTOP_PROGRAM + "' --content '" +
                          fixtureDir("play").string() + "' " + arguments + " 2>&1";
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

TEST(ScreenshotTest, TheBattleFillsThePortraitLayoutAndLetterboxesOtherWindows) {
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
        std::string args = "--data-dir '" + dir.path().string() + "' " + kBattle + " --screenshot '" +
                           file.string() + "' --frames 3";
        if (c.window) args += std::string(" --window ") + c.window;
        ProgramRun run = runDesktop(args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("3 frames"), std::string::npos) << run.output;
        // The game keeps its log file in the data root.
        bool logged = false;
        for (auto& e : std::filesystem::directory_iterator(dir.path()))
            logged |= e.path().filename().string().starts_with("Log_");
        EXPECT_TRUE(logged);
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
        // (Checked in the layout's own pixels; see BoardHandAndEnergiesCanBeSeen for where.)
        std::set<Uint32> colours;
        for (int y = c.layoutY; y < c.layoutY + c.layoutHeight; y += 3)
            for (int x = c.layoutX; x < c.layoutX + c.layoutWidth; x += 3) colours.insert(pixel(s, x, y));
        EXPECT_GT(colours.size(), 50u);
    }
}

// Pixels of exactly this colour in the band of rows [y0, y1) of the picture.
int countColour(const SDL_Surface& s, Uint32 colour, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < s.w; ++x) n += pixel(s, x, y) == colour;
    return n;
}

TEST(ScreenshotTest, BoardHandAndEnergiesCanBeSeen) {
    TempDir dir;
    std::filesystem::path file = dir / "shot.png";
    ProgramRun run = runDesktop("--data-dir '" + dir.path().string() + "' " + kBattle + " --seed 5 --screenshot '" +
                                file.string() + "' --frames 120");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Picture picture = load(file);
    ASSERT_TRUE(picture) << IMG_GetError();
    const SDL_Surface& s = *picture;
    // The camera shows 14 world units over the 960 rows, from y = 10.4 down: row y of the grid is
    // centred at (10.4 - y) * 960 / 14 pixels, the hand (y = -1.3) at 802, the energies at 895.
    auto rowCentre = [](float worldY) { return static_cast<int>((10.4f - worldY) * 960 / 14); };
    constexpr Uint32 kFloor = 0x3E5A4A, kFloorDark = 0x34503F, kKnight = 0x3B6FD8, kSlot = 0x2A3142;
    int board0 = rowCentre(7.5f), board1 = rowCentre(-0.5f);
    EXPECT_GT(countColour(s, kFloor, board0, board1) + countColour(s, kFloorDark, board0, board1), 20000)
        << "the floors";
    EXPECT_GT(countColour(s, kKnight, rowCentre(0.5f), rowCentre(-0.5f)), 1500) << "the knight on (1, 0)";
    // The hand: six cards of the player's colours in their slots.
    int hand0 = rowCentre(-0.8f), hand1 = rowCentre(-1.8f);
    int cards = 0;
    for (Uint32 c : {kKnight, Uint32{0x4A90C8}, Uint32{0x7E57C2}, Uint32{0x2E9C8C}})
        cards += countColour(s, c, hand0, hand1);
    EXPECT_GT(cards, 6 * 1500) << "the hand";
    EXPECT_GT(countColour(s, kSlot, hand0, hand1), 0) << "the slots' rims";
    // The energies: the put energy's yellow and the move energy's blue figures in the footer.
    EXPECT_GT(countColour(s, 0xFFD166, rowCentre(-2.7f), 960), 30) << "put energy";
    EXPECT_GT(countColour(s, 0x7FD8FF, rowCentre(-2.7f), 960), 30) << "move energy";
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
          Case{"--screenshot x.png --map Nowhere --stage BattleRoot", "Nowhere"},
          Case{"--screenshot '" + (dir / "missing" / "shot.png").string() + "'", "cannot write"}}) {
        ProgramRun run = runDesktop("--data-dir '" + dir.path().string() + "' " + c.args);
        EXPECT_NE(run.exitCode, 0) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
    }
}

}  // namespace
}  // namespace cg::test
