#pragma once
// The terminal game's keys: a cursor over the grid's cells and the hand's slots, and the actions
// of a player's hand on the screen, played through the session's pointer gestures and buttons.
//
//   arrows / h j k l   move the cursor (down from the bottom row reaches the hand, up leaves it)
//   Enter / space      on a cell: click its floor (puts the card of that column), or finish a move
//                      or a dragged card; on a slot: choose its card to drag onto a cell
//   m                  choose the piece under the cursor to move (every floor shows its move cost),
//                      then Enter on the cell to go to
//   n                  next turn          g   give up the rest of the turn (结束回合)
//   p                  the turn-end preview in the pane (also while a card or piece is chosen)
//   i                  what the piece or card under the cursor is, in the pane
//   Escape             cancel a choice, else the back key (the pause panel)
//   with a panel or window open: arrows choose its button, Enter presses it, Escape closes it
//   q                  quit
// In the menu ("Start"): c continues the saved battle, n starts a new run, q quits.
#include <deque>
#include <string>
#include <vector>

#include "game/panel_buttons.h"
#include "game/play_session.h"
#include "game/tui_board.h"

namespace cg {

enum class TuiKey { Up, Down, Left, Right, Enter, Escape, Other };

class TuiController {
  public:
    explicit TuiController(PlaySession& session) : session_(session) {}

    // False once the player asked to quit.
    bool handleKey(TuiKey key, char letter = 0);
    // Collects the hints given since the last call; true when there were any.
    bool takeHints();
    // The picture for a terminal of that size.
    TuiPicture draw(int columns, int lines) const;
    const TuiMarks& marks() const { return marks_; }
    // The hints still shown: those given in the last kHintSeconds of game time, oldest first.
    std::vector<std::string> hints() const;

    static constexpr double kHintSeconds = 4;

  private:
    bool handleMenuKey(TuiKey key, char letter);
    // Keys while a modal panel shows: the arrows choose among its buttons, Enter presses the
    // chosen one, Escape is the back key; nothing reaches the board behind it.
    bool handlePanelKey(const OpenPanel& panel, TuiKey key, char letter);
    void moveCursor(int dx, int dy);
    void showMoveCosts();
    void confirm();

    PlaySession& session_;
    struct Hint {
        std::string text;
        double shownAt;
    };
    TuiMarks marks_;
    std::vector<Hint> hints_;
    enum class Pane { Log, Preview, Inspect };
    Pane pane_ = Pane::Log;
};

}  // namespace cg
