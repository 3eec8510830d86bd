#pragma once
// The terminal game's picture of a battle: the grid (top row first, the player's side at the
// bottom), the hand under it, and the battle display's texts, read from the live scene exactly
// as the window shows them (a piece's name, power, extra value, use count and level star; the
// energies, waves, health, copper; the banners, windows and floating texts that are showing).
// Every cell is 10 terminal columns wide and two lines high; Chinese characters take two columns.
//
// With colours the pieces and floors are painted in their appearance colours (24-bit escape
// codes); without, the picture is plain text for tests and logs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vec.h"

namespace cg {

struct TuiMarks {
    bool inHand = false;  // the cursor is on the hand, at `slot`; else on the grid at `cell`
    Vec2i cell{0, 0};
    int slot = 0;
    std::optional<Vec2i> pickedCell;  // a piece chosen to move
    std::optional<int> pickedSlot;    // a card chosen to put by dragging
};

struct TuiPicture {
    std::vector<std::string> lines;
};

// Terminal columns the UTF-8 text takes (East Asian wide characters count two).
int displayWidth(std::string_view text);
// The text cut to at most `columns` terminal columns and padded with spaces to exactly that many.
std::string fitWidth(std::string_view text, int columns);

// The battle now; `hints` are the latest hints, oldest first. An empty picture says no battle.
TuiPicture drawBattle(const TuiMarks& marks, const std::vector<std::string>& hints, bool colours);
// The menu of the "Start" scene: its title, the win count and the buttons shown, with their keys.
TuiPicture drawMenu(const std::vector<std::string>& hints);

}  // namespace cg
