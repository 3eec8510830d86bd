#include "tui_command.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "game/game_options_cli.h"
#include "game/play_session.h"
#include "game/tui_controller.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg::cli {

namespace {

struct TuiOptions {
    GameOptions game;
    std::optional<std::string> map;
    std::optional<std::string> stage;
    bool plain = false;
};

// The terminal in raw mode on the alternate screen, given back as it was on every way out.
class RawTerminal {
  public:
    RawTerminal() {
        if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
            throw GameError("cardgame tui needs a terminal (run it in a terminal or under tmux)");
        if (tcgetattr(STDIN_FILENO, &saved_) != 0) throw GameError("cannot read the terminal's settings");
        termios raw = saved_;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
        raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) != 0)
            throw GameError("cannot set the terminal to raw mode");
        std::fputs("\x1b[?1049h\x1b[?25l\x1b[2J", stdout);
        std::fflush(stdout);
    }
    ~RawTerminal() {
        std::fputs("\x1b[0m\x1b[?25h\x1b[?1049l", stdout);
        std::fflush(stdout);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;

  private:
    termios saved_{};
};

// Keys waiting on standard input, read without blocking past `waitMs`.
std::string readInput(int waitMs) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    std::string bytes;
    if (poll(&fd, 1, waitMs) <= 0) return bytes;
    char buffer[64];
    ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) bytes.assign(buffer, static_cast<std::size_t>(n));
    return bytes;
}

// Feeds the keys in `bytes` to the controller; false once quit.
bool feedKeys(const std::string& bytes, TuiController& controller) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        bool go = true;
        if (c == '\x1b' && i + 2 < bytes.size() && (bytes[i + 1] == '[' || bytes[i + 1] == 'O')) {
            char code = bytes[i + 2];
            i += 2;
            TuiKey key = code == 'A'   ? TuiKey::Up
                         : code == 'B' ? TuiKey::Down
                         : code == 'C' ? TuiKey::Right
                         : code == 'D' ? TuiKey::Left
                                       : TuiKey::Other;
            if (key != TuiKey::Other) go = controller.handleKey(key);
        } else if (c == '\x1b') {
            go = controller.handleKey(TuiKey::Escape);
        } else if (c == '\r' || c == '\n') {
            go = controller.handleKey(TuiKey::Enter);
        } else if (c == '\x03') {  // Ctrl-C
            go = false;
        } else {
            go = controller.handleKey(TuiKey::Other, c);
        }
        if (!go) return false;
    }
    return true;
}

constexpr const char* kHelp =
    "方向键/hjkl 移动光标  回车/空格 点击·放下  m 选择移动  n 下一回合  g 结束回合  Esc 取消/暂停  q 退出";
constexpr const char* kMenuHelp = "c 继续游戏  n 开始冒险  q 退出";

void present(const TuiController& controller, bool inMenu, bool colours) {
    TuiPicture picture = controller.draw(colours);
    std::string frame = "\x1b[H";
    for (const std::string& line : picture.lines) frame += line + "\x1b[K\r\n";
    frame += std::string("\x1b[K\r\n") + (inMenu ? kMenuHelp : kHelp) + "\x1b[K\r\n\x1b[J";
    std::fwrite(frame.data(), 1, frame.size(), stdout);
    std::fflush(stdout);
}

int runTui(const TuiOptions& options) {
    log::setConsoleLevel(log::Level::Error);
    GameOptions game = options.game;
    game.logDirectory = std::filesystem::path();  // the game keeps its log file in the data root
    GameProcess process(game);
    // The menu, unless a battle is named.
    std::optional<PlayTarget> target;
    if (options.map) target = chooseBattle(options.map, options.stage);
    PlaySession session(process, target);
    TuiController controller(session);
    RawTerminal terminal;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto lastDrawn = last - std::chrono::seconds(1);
    for (;;) {
        if (!feedKeys(readInput(15), controller)) return 0;
        auto now = Clock::now();
        float seconds = std::min(std::chrono::duration<float>(now - last).count(), 0.25f);
        last = now;
        session.beforeFrame();
        session.engine().tick(seconds);
        controller.takeHints();
        if (now - lastDrawn >= std::chrono::milliseconds(50)) {
            present(controller, session.inMenu(), !options.plain);
            lastDrawn = now;
        }
    }
}

}  // namespace

void addTuiCommand(CLI::App& app) {
    auto options = std::make_shared<TuiOptions>();
    CLI::App* cmd =
        app.add_subcommand("tui", "Play in the terminal: the board, the hand and the battle's texts");
    addGameOptions(*cmd, options->game);
    auto* map = cmd->add_option_function<std::string>(
        "--map", [options](const std::string& m) { options->map = m; }, "The map of the battle to start");
    auto* stage = cmd->add_option_function<std::string>(
        "--stage", [options](const std::string& s) { options->stage = s; }, "The battle root of the battle");
    map->needs(stage);
    stage->needs(map);
    cmd->add_flag("--plain", options->plain, "No colours");
    cmd->callback([options] {
        int code = 0;
        try {
            code = runTui(*options);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "cardgame tui: %s\n", e.what());
            code = 1;
        }
        if (code != 0) throw CLI::RuntimeError(code);
    });
}

}  // namespace cg::cli
