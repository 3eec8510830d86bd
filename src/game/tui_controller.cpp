#include "game/tui_controller.h"

#include <algorithm>

#include "battle/display/player_hinter.h"
#include "battle/display/main_scene_ui.h"
#include "battle/hand/cards_panel.h"
#include "battle/scene_controller.h"

namespace cg {

namespace {
constexpr std::size_t kKeptHints = 20;

int handSize() {
    CardsPanel* hand = CardsPanel::Single();
    return hand ? static_cast<int>(hand->CardGrids().size()) : 0;
}
}  // namespace

bool TuiController::handleMenuKey(TuiKey key, char letter) {
    if (key == TuiKey::Other && letter == 'q') return false;
    if (key == TuiKey::Other && letter == 'c') session_.pressButton("Continue");
    if (key == TuiKey::Other && letter == 'n') session_.pressButton("NewRun");
    return true;
}

bool TuiController::pausePanelOpen() {
    MainSceneUI* ui = MainSceneUI::Single();
    return ui && ui->StopPanel() && ui->StopPanel()->activeInHierarchy();
}

bool TuiController::handleKey(TuiKey key, char letter) {
    if (session_.inMenu()) return handleMenuKey(key, letter);
    if (pausePanelOpen() && key == TuiKey::Other) {
        // The pause panel's buttons, by their scene object names.
        if (letter == 'c') return session_.pressButton("Continue"), true;
        if (letter == 'r') return session_.pressButton("Restart"), true;
        if (letter == 'l') return session_.pressButton("Leave"), true;
    }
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
            if (marks_.pickedCell || marks_.pickedSlot) {
                marks_.pickedCell.reset();
                marks_.pickedSlot.reset();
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
                        marks_.pickedSlot.reset();
                        marks_.pickedCell = marks_.cell;
                    }
                    break;
                case 'n':
                    session_.nextTurn();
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

void TuiController::moveCursor(int dx, int dy) {
    SceneController* sc = SceneController::SC();
    if (!sc) return;
    if (marks_.inHand) {
        if (dy > 0) {
            marks_.inHand = false;
            marks_.cell = {std::clamp(marks_.slot, 0, sc->xColumn - 1), 0};
            return;
        }
        marks_.slot = std::clamp(marks_.slot + dx, 0, std::max(0, handSize() - 1));
        return;
    }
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
        marks_.pickedCell.reset();
        marks_.pickedSlot = marks_.slot;
        return;
    }
    Vec2 to = PlaySession::cellPoint(marks_.cell);
    if (marks_.pickedCell) {
        session_.drag(PlaySession::cellPoint(*marks_.pickedCell), to);
        marks_.pickedCell.reset();
    } else if (marks_.pickedSlot) {
        if (auto from = PlaySession::slotPoint(*marks_.pickedSlot)) session_.drag(*from, to);
        marks_.pickedSlot.reset();
    } else {
        session_.click(to);
    }
}

bool TuiController::takeHints() {
    std::vector<std::string> fresh = PlayerHinter::takeShownHints();
    if (fresh.empty()) return false;
    for (std::string& h : fresh) hints_.push_back(std::move(h));
    if (hints_.size() > kKeptHints)
        hints_.erase(hints_.begin(),
                     hints_.begin() + static_cast<std::ptrdiff_t>(hints_.size() - kKeptHints));
    return true;
}

TuiPicture TuiController::draw(bool colours) const {
    if (session_.inMenu()) return drawMenu(hints_);
    TuiPicture picture = drawBattle(marks_, hints_, colours);
    if (pausePanelOpen()) picture.lines.push_back("暂停:  c 继续战斗   r 从第一回合重来   l 保存并返回菜单");
    return picture;
}

}  // namespace cg
