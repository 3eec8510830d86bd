/*
 * Plays the game in a terminal from a single loop: wait briefly for keys, pass them to the
 * TuiController, advance the engine by the time gone by and draw the controller's picture through
 * ncurses. The Curses object owns the terminal state and its destructor gives it back, also when
 * the loop ends by an exception or a caught signal, since the handlers only set a flag. The game
 * is built before Curses, so a loading error meets an ordinary terminal.
 */
#include "tui_command.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ending_signals.h"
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

// The terminal under ncurses from start to end, given back as it was on every way out.
class Curses {
  public:
    explicit Curses(bool colours) {
        if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
            throw GameError("cardgame tui needs a terminal (run it in a terminal or under tmux)");
        // Has to come before initscr, which takes the character encoding from the locale;
        // otherwise multibyte text would not be drawn properly.
        std::setlocale(LC_ALL, "");
        if (!initscr()) throw GameError("cannot start the terminal (is TERM set?)");
        // In raw mode Ctrl-C arrives as key 3 instead of raising SIGINT, and feedKeys turns it
        // into quitting.
        raw();
        noecho();
        // Return then arrives as '\r' untranslated; feedKeys accepts both forms.
        nonl();
        keypad(stdscr, TRUE);
        // getch returns ERR at once when no key is left, which ends the loop in feedKeys; the
        // waiting is done in waitForInput.
        nodelay(stdscr, TRUE);
        // Milliseconds ncurses waits to tell a lone Escape from the start of an arrow key's
        // sequence; its usual delay of a second would be felt.
        set_escdelay(25);
        curs_set(0);
        if (colours && has_colors()) {
            start_color();
            // Makes -1 stand for the terminal's own colour, which pairFor relies on.
            use_default_colors();
            colours_ = true;
        }
    }
    ~Curses() { endwin(); }
    Curses(const Curses&) = delete;
    Curses& operator=(const Curses&) = delete;

    // Draws from the top left, dropping lines below the screen and cutting spans at its right
    // edge. Since refresh sends only what differs from the last picture, erasing first does not
    // flicker.
    void present(const TuiPicture& picture) {
        erase();
        int row = 0;
        for (const TuiLine& line : picture.lines) {
            if (row >= LINES) break;
            move(row++, 0);
            // Counted in columns, not bytes. On 80 columns, spans 50 and 40 wide leave 30 for the
            // second, which fitWidth cuts to size.
            int left = COLS;
            for (const TuiSpan& span : line.spans) {
                if (left <= 0) break;
                int width = displayWidth(span.text);
                std::string text = width > left ? fitWidth(span.text, left) : span.text;
                attr_t attrs = span.highlight ? A_BOLD : A_NORMAL;
                short pair = span.highlight ? pairFor(std::nullopt, true) : pairFor(span.background, false);
                attr_set(attrs, pair, nullptr);
                addstr(text.c_str());
                left -= std::min(width, left);
            }
            attr_set(A_NORMAL, 0, nullptr);
        }
        refresh();
    }

  private:
    // The terminal colour nearest to the colour: the 6 x 6 x 6 cube where the terminal has 256
    // colours, else the eight basic ones.
    short nearest(Color c) const {
        // Maps 0 to 1 onto the steps 0 to steps - 1, clamping first: 0.5 in 6 steps is 2.5,
        // rounded to 3.
        auto level = [](float f, int steps) {
            return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * static_cast<float>(steps - 1)));
        };
        // The cube starts at colour 16, with red weighing 36, green 6 and blue 1: (1, 0.4, 0) has
        // levels 5, 2, 0 and gives 16 + 180 + 12 = 208.
        if (COLORS >= 256) return static_cast<short>(16 + 36 * level(c.r, 6) + 6 * level(c.g, 6) + level(c.b, 6));
        // The basic colours are bit sums, red 1, green 2, blue 4, so (1, 1, 0) gives 3, yellow.
        return static_cast<short>(level(c.r, 2) | (level(c.g, 2) << 1) | (level(c.b, 2) << 2));
    }

    // Finds the ncurses pair for a colouring and creates it on first use. Pair 0 is the terminal's
    // default and serves as the answer for no colours and no background.
    short pairFor(std::optional<Color> background, bool highlight) {
        if (!colours_) return 0;
        short fg = -1, bg = -1;
        if (highlight) {
            fg = COLOR_YELLOW;
        } else if (background) {
            bg = nearest(*background);
            // Weighs the channels by how bright they look: white gives 1.0 and gets black text,
            // pure green 0.59 and gets white.
            float light = 0.3f * background->r + 0.59f * background->g + 0.11f * background->b;
            fg = light > 0.6f ? COLOR_BLACK : COLOR_WHITE;
        } else {
            return 0;
        }
        auto key = std::make_pair(fg, bg);
        if (auto it = pairs_.find(key); it != pairs_.end()) return it->second;
        // Once the terminal's pairs are used up, new combinations fall back to the default look,
        // while known ones keep theirs.
        if (static_cast<int>(pairs_.size()) + 1 >= COLOR_PAIRS) return 0;
        auto pair = static_cast<short>(pairs_.size() + 1);
        init_pair(pair, fg, bg);
        pairs_[key] = pair;
        return pair;
    }

    bool colours_ = false;
    std::map<std::pair<short, short>, short> pairs_;
};

enum class Input { Keys, Nothing, Ended };

// Waits up to `waitMs` for input. Ended when the terminal went away: a hang-up or an end of
// input (readable with nothing to read), so a closed terminal never leaves the loop spinning.
Input waitForInput(int waitMs) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    int ready = poll(&fd, 1, waitMs);
    // A signal interrupts the wait; reporting Nothing lets the loop come round to its endingSignal
    // check.
    if (ready < 0) return errno == EINTR ? Input::Nothing : Input::Ended;
    if (ready == 0) return Input::Nothing;
    if (fd.revents & (POLLERR | POLLNVAL)) return Input::Ended;
    int waiting = 0;
    // FIONREAD counts the bytes waiting. Readable with none waiting is how an end of input looks.
    if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting == 0)
        return (fd.revents & POLLHUP) || (fd.revents & POLLIN) ? Input::Ended : Input::Nothing;
    return Input::Keys;
}

// Feeds the keys ncurses has to the controller; false once quit.
bool feedKeys(TuiController& controller) {
    // Empties the whole queue, so several keys typed within one turn are handled in order before
    // the next tick.
    for (int key = getch(); key != ERR; key = getch()) {
        bool go = true;
        switch (key) {
            case KEY_UP:
                go = controller.handleKey(TuiKey::Up);
                break;
            case KEY_DOWN:
                go = controller.handleKey(TuiKey::Down);
                break;
            case KEY_LEFT:
                go = controller.handleKey(TuiKey::Left);
                break;
            case KEY_RIGHT:
                go = controller.handleKey(TuiKey::Right);
                break;
            case KEY_ENTER:
            case '\r':
            case '\n':
                go = controller.handleKey(TuiKey::Enter);
                break;
            case 27:
                go = controller.handleKey(TuiKey::Escape);
                break;
            case 3:  // Ctrl-C
                go = false;
                break;
            case KEY_RESIZE:  // the next picture is laid out for the new size
                break;
            default:
                // Passes on plain ASCII alone; other function keys and the bytes of multibyte
                // characters are dropped.
                if (key > 0 && key < 128) go = controller.handleKey(TuiKey::Other, static_cast<char>(key));
                break;
        }
        if (!go) return false;
    }
    return true;
}

int runTui(const TuiOptions& options) {
    log::setConsoleLevel(log::Level::Error);
    GameProcess process(playerGameOptions(options.game));
    PlaySession session(process, launchTarget(options.map, options.stage));
    TuiController controller(session);
    catchEndingSignals();
    // Last to be built and so first to be destroyed: the terminal is back to normal before the
    // session and process end. The signal handlers must already be in place, as ncurses would
    // otherwise install its own.
    Curses terminal(!options.plain);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // Set a second back so that the first turn draws at once.
    auto lastDrawn = last - std::chrono::seconds(1);
    for (;;) {
        if (endingSignal() != 0) return 128 + endingSignal();
        // Caps the idle turn at 15 ms, which keeps the engine ticking without keys and the
        // processor mostly asleep.
        Input input = waitForInput(15);
        if (input == Input::Ended) return 0;
        if (input == Input::Keys && !feedKeys(controller)) return 0;
        if (session.quitRequested()) return 0;
        auto now = Clock::now();
        // After a stall the game moves on by at most a quarter second: a pause of 3 seconds still
        // ticks 0.25.
        float seconds = std::min(std::chrono::duration<float>(now - last).count(), 0.25f);
        last = now;
        session.beforeFrame();
        session.engine().tick(seconds);
        controller.takeHints();
        // Ticks run more often than drawing, which is held to 20 pictures a second. The size is
        // read anew for each one, so a resize shows in the next.
        if (now - lastDrawn >= std::chrono::milliseconds(50)) {
            terminal.present(controller.draw(COLS, LINES));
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
    // Each option requires the other, so launchTarget gets both or neither.
    map->needs(stage);
    stage->needs(map);
    cmd->add_flag("--plain", options->plain, "No colours");
    cmd->callback([options] {
        int code = 0;
        try {
            code = runTui(*options);
        } catch (const std::exception& e) {
            // Printed after runTui has unwound and the terminal is restored; on the ncurses screen
            // the message would be lost.
            std::fprintf(stderr, "cardgame tui: %s\n", e.what());
            code = 1;
        }
        if (code != 0) throw CLI::RuntimeError(code);
    });
}

}  // namespace cg::cli
