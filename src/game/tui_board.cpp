#include "game/tui_board.h"

#include <algorithm>
#include <cmath>

#include "battle/display/main_scene_ui.h"
#include "battle/display/player_healths_panel.h"
#include "battle/display/wave_change_hinter.h"
#include "battle/floor.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "modes/main_menu_panel.h"
#include "platform/sprite_renderer.h"

namespace cg {

namespace {

constexpr int kCellWidth = 10;  // columns inside the two markers of a cell
constexpr int kRowLabel = 3;
constexpr std::size_t kShownHints = 3;

// The next code point of UTF-8 text at i (advanced); malformed bytes count as one narrow character.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return c;
    }
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Past the rest of an escape sequence whose ESC was just read: up to and including its final letter.
void skipEscape(std::string_view text, std::size_t& i) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    while (i < text.size() && !letter(text[i])) ++i;
    if (i < text.size()) ++i;
}

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

std::string rgb(Color c, bool background) {
    auto v = [](float f) { return std::to_string(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    return std::string("\x1b[") + (background ? "48" : "38") + ";2;" + v(c.r) + ";" + v(c.g) + ";" + v(c.b) +
           "m";
}
const char* const kReset = "\x1b[0m";

// The text a display element shows: its text when it and its object are showing, else nothing.
std::string shown(const UiText* text) {
    if (!text || !text->enabled() || !text->gameObject().activeInHierarchy()) return {};
    return text->text;
}

// Every showing text under the object, in tree order, separated by spaces.
void collectTexts(const GameObject& o, std::string& out) {
    if (!o.activeSelf()) return;
    for (auto& b : o.behaviours())
        if (auto t = dynamic_cast<const UiText*>(b.get()); t && t->enabled() && !t->text.empty()) {
            if (!out.empty()) out += ' ';
            out += t->text;
        }
    for (std::size_t i = 0; i < o.childCount(); ++i) collectTexts(o.child(i), out);
}

std::string textsOf(const GameObject* o) {
    std::string out;
    if (o && o->activeInHierarchy()) collectTexts(*o, out);
    return out;
}

struct Cell {
    std::string top, bottom;
    std::optional<Color> paint;
    char left = ' ', right = ' ';
};

Color appearanceColour(Extension& e) {
    SpriteRenderer* s = e.Appearance();
    return s ? s->color : Color{0.3f, 0.3f, 0.3f, 1};
}

const char* campMark(Camps camp) {
    switch (camp) {
        case Camps::Player:
            return "+";
        case Camps::Enemy:
            return "!";
        default:
            return " ";
    }
}

Cell pieceCell(NotFloor& piece) {
    Cell cell;
    cell.top = piece.nameInGame.empty() ? piece.PrefabName() : piece.nameInGame;
    std::string left = campMark(piece.camp);
    GameObject* star = piece.LevelStarGO();
    if (star && star->activeInHierarchy()) left += "★" + shown(piece.LevelText());
    if (std::string count = shown(piece.CountValueText()); !count.empty()) left += count;
    if (std::string extra = shown(piece.ExtraValueText()); !extra.empty()) left += "◆" + extra;
    std::string power = shown(piece.PowerText());
    int pad = kCellWidth - displayWidth(left) - displayWidth(power);
    cell.bottom =
        pad >= 1 ? left + std::string(static_cast<std::size_t>(pad), ' ') + power : left + " " + power;
    cell.paint = appearanceColour(piece);
    return cell;
}

Cell floorCell(Floor* floor, NotFloor* piece) {
    Cell cell;
    if (piece && !piece->IsThisDestroyed() && !(floor && floor->IsVacant())) {
        cell = pieceCell(*piece);
    } else if (floor) {
        cell.top = "    ·";
        cell.paint = appearanceColour(*floor);
    }
    if (floor) {
        if (GameObject* cost = floor->EnergyCostTrans(); cost && cost->activeInHierarchy()) {
            std::string costs = textsOf(cost);
            if (!costs.empty()) cell.bottom = fitWidth(costs, kCellWidth);
        }
        if (GameObject* frame = floor->SelectFrameTrans(); frame && frame->activeInHierarchy()) {
            cell.left = '{';
            cell.right = '}';
        }
    }
    return cell;
}

void mark(Cell& cell, bool cursor, bool picked) {
    if (picked) {
        cell.left = '<';
        cell.right = '>';
    }
    if (cursor) {
        cell.left = '[';
        cell.right = ']';
    }
}

// Two lines of cells, each prefixed by the row label.
void drawRow(const std::vector<Cell>& cells, const std::string& label, bool colours,
             std::vector<std::string>& out) {
    for (int line = 0; line < 2; ++line) {
        std::string s = fitWidth(line == 0 ? label : "", kRowLabel);
        for (const Cell& c : cells) {
            std::string body = fitWidth(line == 0 ? c.top : c.bottom, kCellWidth);
            if (colours && c.left != ' ') s += "\x1b[1;33m";
            s += c.left;
            if (colours && c.left != ' ') s += kReset;
            if (colours && c.paint) s += rgb(*c.paint, true) + "\x1b[97m";
            s += body;
            if (colours && c.paint) s += kReset;
            if (colours && c.right != ' ') s += "\x1b[1;33m";
            s += c.right;
            if (colours && c.right != ' ') s += kReset;
        }
        while (!s.empty() && s.back() == ' ') s.pop_back();
        out.push_back(std::move(s));
    }
}

}  // namespace

int displayWidth(std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = nextCodePoint(text, i);
        if (c == 0x1b) {  // an escape sequence takes no room
            skipEscape(text, i);
            continue;
        }
        width += isWide(c) ? 2 : 1;
    }
    return width;
}

std::string fitWidth(std::string_view text, int columns) {
    std::string out;
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        char32_t c = nextCodePoint(text, i);
        if (c == 0x1b) {  // an escape sequence is kept whole and takes no room
            skipEscape(text, i);
            out.append(text.substr(start, i - start));
            continue;
        }
        int w = isWide(c) ? 2 : 1;
        if (width + w > columns) break;
        out.append(text.substr(start, i - start));
        width += w;
    }
    out.append(static_cast<std::size_t>(std::max(0, columns - width)), ' ');
    return out;
}

TuiPicture drawBattle(const TuiMarks& marks, const std::vector<std::string>& hints, bool colours) {
    TuiPicture picture;
    SceneController* sc = SceneController::SC();
    if (!sc) return picture;
    std::vector<std::string>& out = picture.lines;
    MainSceneUI* ui = MainSceneUI::Single();

    std::string title = ui ? shown(ui->StageTitleText()) : "";
    if (title.empty()) title = sc->nameInGame.empty() ? sc->PrefabName() : sc->nameInGame;
    out.push_back(title);

    std::string status;
    if (PlayerHealthsPanel* health = PlayerHealthsPanel::Single()) {
        status += "生命 ♥" + std::to_string(health->HealthValue());
        if (health->PlayerShield() != 0) status += "  护盾 " + std::to_string(health->PlayerShield());
    }
    if (ui) {
        if (GameObject* waves = ui->WavePanel(); waves && waves->activeInHierarchy())
            status += "   波次 " + shown(ui->CurrentWaveCountText()) + "/" + shown(ui->AllWaveCountText());
        status += "   铜币 " + shown(ui->CopperCoinText());
    }
    out.push_back(status);

    std::string columns(kRowLabel, ' ');
    for (int x = 0; x < sc->xColumn; ++x) columns += fitWidth(" " + std::to_string(x), kCellWidth + 2);
    while (!columns.empty() && columns.back() == ' ') columns.pop_back();
    out.push_back(columns);

    for (int y = sc->yRow - 1; y >= 0; --y) {
        std::vector<Cell> cells;
        for (int x = 0; x < sc->xColumn; ++x) {
            Cell cell = floorCell(sc->getFloor(x, y), sc->getNotFloor(x, y));
            Vec2i here{x, y};
            mark(cell, !marks.inHand && marks.cell == here, marks.pickedCell == here);
            cells.push_back(std::move(cell));
        }
        drawRow(cells, " " + std::to_string(y), colours, out);
    }

    if (CardsPanel* hand = CardsPanel::Single()) {
        std::vector<Cell> cells;
        int slot = 0;
        for (CardGrid* grid : hand->CardGrids()) {
            NotFloor* card = grid->CurrentCard();
            Cell cell = card ? pieceCell(*card) : Cell{};
            if (!card) cell.paint = appearanceColour(*grid);
            mark(cell, marks.inHand && marks.slot == slot, marks.pickedSlot == slot);
            cells.push_back(std::move(cell));
            ++slot;
        }
        out.emplace_back();
        drawRow(cells, "手", colours, out);
    }

    out.emplace_back();
    if (ui) {
        std::string energies;
        if (GameObject* panel = ui->EnergyPanel(); !panel || panel->activeInHierarchy())
            energies = "放置力 " + shown(ui->PutEnergyText()) + "   移动力 " + shown(ui->MoveEnergyText());
        std::string copper = shown(ui->NextTurnButton_CopperCoinText());
        energies += "   [结束回合" + (copper.empty() ? "" : " " + copper) + "]";
        if (std::string foretell = shown(ui->ChangePutEnergyForetellText()); !foretell.empty())
            energies += "   放置消耗 " + foretell;
        out.push_back(energies);
        auto banner = [&](const char* label, const GameObject* o) {
            if (std::string t = textsOf(o); !t.empty()) out.push_back(std::string(label) + t + " 】");
        };
        if (const cg::WaveChangeHinter* wave = ui->WaveChangeHinter()) banner("【 ", &wave->gameObject());
        banner("【 ", ui->MaxPutEnergyGoUpHinter());
        banner("【 ", ui->WinWindow());
        banner("【 ", ui->FailWindow());
        banner("【 ", ui->StopPanel());
        if (std::string floating = textsOf(ui->FlotagesTrans()); !floating.empty())
            out.push_back("浮动 " + floating);
    }
    std::size_t first = hints.size() > kShownHints ? hints.size() - kShownHints : 0;
    for (std::size_t i = first; i < hints.size(); ++i) out.push_back("提示: " + hints[i]);
    return picture;
}

TuiPicture drawMenu(const std::vector<std::string>& hints) {
    TuiPicture picture;
    MainMenuPanel* menu = MainMenuPanel::Single();
    if (!menu) return picture;
    std::vector<std::string>& out = picture.lines;
    auto text = [&](const char* name) {
        GameObject* o = menu->gameObject().findChild(name);
        return o && o->activeInHierarchy() ? textsOf(o) : std::string();
    };
    out.push_back(text("Title"));
    if (std::string wins = text("WinTimes"); !wins.empty()) out.push_back(wins);
    out.emplace_back();
    if (std::string label = text("Continue"); !label.empty()) out.push_back("  [c] " + label);
    if (std::string label = text("NewRun"); !label.empty()) out.push_back("  [n] " + label);
    out.push_back("  [q] 退出");
    out.emplace_back();
    std::size_t first = hints.size() > kShownHints ? hints.size() - kShownHints : 0;
    for (std::size_t i = first; i < hints.size(); ++i) out.push_back("提示: " + hints[i]);
    return picture;
}

}  // namespace cg
