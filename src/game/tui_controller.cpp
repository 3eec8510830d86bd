/*
 * Turns terminal keys into a play session's clicks, drags and presses, and gathers what the
 * picture shows. handleKey tries the menu first, then an open panel, then the battle keys, so a
 * panel takes the keys from the board. marks_ holds the cursor, the pick and the chosen button;
 * the key handlers change it and draw reads it. A move or a drag-put takes two steps, a pick and
 * then a confirm on the goal cell. New hints come in through takeHints, not through draw.
 */
#include "game/tui_controller.h"

#include <algorithm>

#include "battle/display/player_hinter.h"
#include "battle/display/main_scene_ui.h"
#include "battle/floor.h"
#include "battle/floors_controller.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "catalogue/preview/turn_end_preview.h"
#include "game/battle_log.h"
#include "game/panel_buttons.h"
#include "game/piece_inspection.h"

namespace cg {

namespace {
constexpr std::size_t kKeptHints = 20;

constexpr const char* kHelp = "方向键 光标 回车 放置 m 移动 n 下回合 g 结束回合 p 预览 i 查看 Esc 暂停 q 退出";
constexpr const char* kMenuHelp = "c 继续游戏  n 开始冒险  q 退出";

int handSize() {
    CardsPanel* hand = CardsPanel::Single();
    return hand ? static_cast<int>(hand->CardGrids().size()) : 0;
}
}  // namespace

// False tells the caller to quit, as in the other key handlers. The button names are the ones
// drawMenu looks up.
bool TuiController::handleMenuKey(TuiKey key, char letter) {
    if (key == TuiKey::Other && letter == 'q') return false;
    if (key == TuiKey::Other && letter == 'c') session_.pressButton("Continue");
    if (key == TuiKey::Other && letter == 'n') session_.pressButton("NewRun");
    return true;
}

bool TuiController::handleKey(TuiKey key, char letter) {
    if (session_.inMenu()) return handleMenuKey(key, letter);
    OpenPanel panel = openPanel();
    if (panel.open) return handlePanelKey(panel, key, letter);
    switch (key) {
        case TuiKey::Up:
            moveCursor(0, 1);
            break;
        case TuiKey::Down:
            moveCursor(0, -1);
            break;
        case TuiKey::Left:
            moveCursor(-1, 0);
            break;
        case TuiKey::Right:
            moveCursor(1, 0);
            break;
        case TuiKey::Enter:
            confirm();
            break;
        case TuiKey::Escape:
            // Escape first drops a pick and the costs shown for it; back is pressed when nothing
            // is picked.
            if (marks_.pickedCell || marks_.pickedSlot) {
                marks_.pickedCell.reset();
                marks_.pickedSlot.reset();
                if (FloorsController* floors = FloorsController::single()) floors->closeAllMoveEnergyCostIcon();
            } else {
                session_.engine().pointer().pressBack();
            }
            break;
        case TuiKey::Other:
            switch (letter) {
                case 'q':
                    return false;
                case 'h':
                    moveCursor(-1, 0);
                    break;
                case 'l':
                    moveCursor(1, 0);
                    break;
                case 'k':
                    moveCursor(0, 1);
                    break;
                case 'j':
                    moveCursor(0, -1);
                    break;
                case ' ':
                    confirm();
                    break;
                case 'm':
                    if (!marks_.inHand) {
                        // Dropping the card pick keeps at most one pick alive, as confirm does
                        // from its side. The cell is picked even when it holds no piece.
                        marks_.pickedSlot.reset();
                        marks_.pickedCell = marks_.cell;
                        showMoveCosts();
                    }
                    break;
                case 'n':
                    session_.nextTurn();
                    break;
                case 'p':
                    pane_ = pane_ == Pane::Preview ? Pane::Log : Pane::Preview;
                    break;
                case 'i':
                    pane_ = pane_ == Pane::Inspect ? Pane::Log : Pane::Inspect;
                    break;
                case 'g':
                    session_.giveUp();
                    break;
                default:
                    break;
            }
            break;
    }
    return true;
}

bool TuiController::handlePanelKey(const OpenPanel& panel, TuiKey key, char letter) {
    int count = static_cast<int>(panel.buttons.size());
    // Without buttons count - 1 is -1, and std::clamp needs an upper bound no lower than 0 here,
    // hence the max.
    auto step = [&](int d) { marks_.button = std::clamp(marks_.button + d, 0, std::max(0, count - 1)); };
    // The index may come from a panel with more buttons: a leftover 3 becomes 1 when there are
    // two.
    marks_.button = std::clamp(marks_.button, 0, std::max(0, count - 1));
    if (key == TuiKey::Other) {
        if (letter == 'q') return false;
        // Letters become arrow and Enter keys so that one switch serves both; an unknown letter
        // stays Other and does nothing.
        key = letter == 'h' || letter == 'k'   ? TuiKey::Up
              : letter == 'l' || letter == 'j' ? TuiKey::Down
              : letter == ' '                  ? TuiKey::Enter
                                               : TuiKey::Other;
    }
    switch (key) {
        case TuiKey::Up:
        case TuiKey::Left:
            step(-1);
            break;
        case TuiKey::Down:
        case TuiKey::Right:
            step(1);
            break;
        case TuiKey::Enter:
            if (count > 0) {
                session_.click(panel.buttons[static_cast<std::size_t>(marks_.button)].point);
                marks_.button = 0;
            }
            break;
        case TuiKey::Escape:
            session_.engine().pointer().pressBack();
            marks_.button = 0;
            break;
        case TuiKey::Other:
            break;
    }
    return true;
}

void TuiController::showMoveCosts() {
    // What every floor would cost the chosen piece, as the window shows while it is dragged.
    SceneController* sc = SceneController::SC();
    FloorsController* floors = FloorsController::single();
    // An empty cell or a destroyed piece brings up no costs.
    NotFloor* piece = sc ? sc->getNotFloor(marks_.cell.x, marks_.cell.y) : nullptr;
    if (floors && piece && !piece->IsThisDestroyed()) floors->showAllMoveEnergyCostIcon(*piece);
}

void TuiController::moveCursor(int dx, int dy) {
    SceneController* sc = SceneController::SC();
    if (!sc) return;
    if (marks_.inHand) {
        // Up leaves the hand for row 0, in the column numbered like the slot or else the last one:
        // slot 6 over 5 columns gives column 4.
        if (dy > 0) {
            marks_.inHand = false;
            marks_.cell = {std::clamp(marks_.slot, 0, sc->xColumn - 1), 0};
            return;
        }
        marks_.slot = std::clamp(marks_.slot + dx, 0, std::max(0, handSize() - 1));
        return;
    }
    // Asking for a hand with slots also keeps the clamp's upper bound at 0 or more.
    if (dy < 0 && marks_.cell.y == 0 && handSize() > 0) {
        marks_.inHand = true;
        marks_.slot = std::clamp(marks_.cell.x, 0, handSize() - 1);
        return;
    }
    marks_.cell.x = std::clamp(marks_.cell.x + dx, 0, sc->xColumn - 1);
    marks_.cell.y = std::clamp(marks_.cell.y + dy, 0, sc->yRow - 1);
}

void TuiController::confirm() {
    if (marks_.inHand) {
        // On the hand a confirm just picks the card; the next confirm on the grid drags it to the
        // cursor's cell.
        marks_.pickedCell.reset();
        marks_.pickedSlot = marks_.slot;
        return;
    }
    Vec2 to = PlaySession::cellPoint(marks_.cell);
    if (marks_.pickedCell) {
        session_.drag(PlaySession::cellPoint(*marks_.pickedCell), to);
        marks_.pickedCell.reset();
    } else if (marks_.pickedSlot) {
        // A slot may have no point, and then nothing is dragged. The pick is dropped either way.
        if (auto from = PlaySession::slotPoint(*marks_.pickedSlot)) session_.drag(*from, to);
        marks_.pickedSlot.reset();
    } else {
        session_.click(to);
    }
}

bool TuiController::takeHints() {
    std::vector<std::string> fresh = PlayerHinter::takeShownHints();
    double now = session_.engine().time();
    // Expired hints go first and new ones join at the end, so hints_ stays oldest first. The trim
    // below relies on that: with 23 held, it cuts the first 3.
    std::erase_if(hints_, [now](const Hint& h) { return now - h.shownAt > kHintSeconds; });
    for (std::string& h : fresh) hints_.push_back({std::move(h), now});
    if (hints_.size() > kKeptHints)
        hints_.erase(hints_.begin(),
                     hints_.begin() + static_cast<std::ptrdiff_t>(hints_.size() - kKeptHints));
    // Moving the strings out leaves the vector's size as it was, so this still tells whether hints
    // came.
    return !fresh.empty();
}

std::vector<std::string> TuiController::hints() const {
    std::vector<std::string> out;
    double now = session_.engine().time();
    // Age is checked again because time can pass between takeHints and a draw, and this const
    // method can't erase.
    for (const Hint& h : hints_)
        if (now - h.shownAt <= kHintSeconds) out.push_back(h.text);
    return out;
}

TuiPicture TuiController::draw(int columns, int lines) const {
    TuiExtras extras;
    extras.hints = hints();
    if (session_.inMenu()) {
        extras.help = kMenuHelp;
        return drawMenu(extras);
    }
    extras.help = kHelp;
    NotFloor* underCursor = nullptr;
    if (SceneController* sc = SceneController::SC()) {
        if (!marks_.inHand)
            underCursor = sc->getNotFloor(marks_.cell.x, marks_.cell.y);
        else if (CardsPanel* hand = CardsPanel::Single())
            underCursor = hand->getCard(marks_.slot);
    }
    // Inspection wins over a pick. Otherwise a picked piece or card brings up the preview even
    // while pane_ says log, and the log returns once the pick is gone.
    if (pane_ == Pane::Inspect) {
        extras.pane = underCursor && !underCursor->IsThisDestroyed() ? inspectPiece(*underCursor)
                                                                       : std::vector<std::string>{"这里没有棋子"};
    } else if (pane_ == Pane::Preview || marks_.pickedCell || marks_.pickedSlot) {
        extras.pane = previewTurnEnd().lines();
    } else if (BattleLog* log = BattleLog::Single()) {
        // The heading is part of the pane, so it is the first line lost when the log outgrows its
        // room.
        extras.pane.push_back("战斗记录:");
        for (const std::string& line : log->lines()) extras.pane.push_back(line);
        extras.paneShowsLatest = true;
    }
    // The last put: the card the cursor's column would put spends the last put energy.
    if (SceneController* sc = SceneController::SC(); sc && !marks_.inHand && CardsPanel::Single())
        if (NotFloor* card = CardsPanel::Single()->getCard(marks_.cell.x);
            card && sc->putEnergy > 0 && sc->putEnergy <= card->costPutEnergyOnPut)
            extras.hints.push_back("这是本回合最后一次放置: 放下后回合结束");
    // The last-put note joins after the kept hints, so it is among the newest that drawBattle
    // shows. With a card costing 2, put energy 2 brings it up and 3 does not.
    return drawBattle(marks_, extras, columns, lines);
}

}  // namespace cg
