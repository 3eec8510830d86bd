#pragma once
// The terminal game's picture of a battle: the grid (top row first, the player's side at the
// bottom), the hand under it, and the battle display's texts, read from the live scene exactly
// as the window shows them (a piece's name, power, extra value, use count and level star; the
// energies, waves, health, copper; the banners, windows and floating texts that are showing).
//
// The picture is laid out for the terminal's size: a compact layout (one line a cell) fits the
// standard 80 x 24; a roomy one (two lines a cell, level, use count and extra value under the
// name) is used when the terminal has room for it. Smaller than the compact layout needs, the
// picture is a notice that says how much room it needs.
//
// Each line is a run of spans with their colours (the appearance colours of pieces and floors),
// so the front end paints them through the terminal's own colour support; the plain text of the
// lines serves tests and logs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/vec.h"

namespace cg {

struct TuiMarks {
    bool inHand = false;  // the cursor is on the hand, at `slot`; else on the grid at `cell`
    Vec2i cell{0, 0};
    int slot = 0;
    std::optional<Vec2i> pickedCell;  // a piece chosen to move
    std::optional<int> pickedSlot;    // a card chosen to put by dragging
    int button = 0;                   // the chosen button of the modal panel on top, when one shows
};

struct TuiSpan {
    std::string text;
    std::optional<Color> background;
    bool highlight = false;  // cursor and selection marks
};

struct TuiLine {
    std::vector<TuiSpan> spans;
    std::string text() const;
};

struct TuiPicture {
    std::vector<TuiLine> lines;
    std::vector<std::string> text() const;
};

// What the picture shows beside the board.
struct TuiExtras {
    std::vector<std::string> hints;  // the hints still fresh, oldest first
    std::vector<std::string> pane;   // the side pane: inspection, preview or the battle log
    bool paneShowsLatest = false;    // a pane longer than its room shows its last lines
    std::string help;                // the key line at the bottom
};

// Terminal columns the UTF-8 text takes (East Asian wide characters count two).
int displayWidth(std::string_view text);
// The text cut to at most `columns` terminal columns and padded with spaces to exactly that many.
std::string fitWidth(std::string_view text, int columns);

// The battle now, laid out for a terminal of `columns` x `lines`. An empty picture says no battle.
TuiPicture drawBattle(const TuiMarks& marks, const TuiExtras& extras, int columns, int lines);
// The menu of the "Start" scene: its title, the win count and the buttons shown with their keys,
// the hints and the key line.
TuiPicture drawMenu(const TuiExtras& extras);

}  // namespace cg
