/*
 * Reads the live battle scene or the start menu and lays it out as lines of coloured spans.
 * drawBattle settles the layout from the terminal's size, then stacks the status, grid, hand,
 * energies, display texts, hints and key line, and fits the pane beside the board or below it. For
 * the cells, pieceCell or floorCell gathers the texts, mark sets the cursor signs and drawRow
 * prints them. Widths are terminal columns, not bytes, so text that must line up goes through
 * fitWidth. Nothing is kept between pictures.
 */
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
#include "game/panel_buttons.h"
#include "modes/main_menu_panel.h"
#include "platform/sprite_renderer.h"

namespace cg {

namespace {

// With its markers a cell takes 12 columns; the column numbers and boardWidth in drawBattle count
// on the same sum.
constexpr int kCellWidth = 10;  // columns inside the two markers of a cell
constexpr int kRowLabel = 3;

// The next code point of UTF-8 text at i (advanced); malformed bytes count as one narrow character.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The last continuation byte sits at i + extra, so a sequence cut off by the end of the text
    // is taken byte by byte instead of being read past the end.
    if (extra == 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return c;
    }
    // The mask drops the lead byte's length bits. For 手 (E6 89 8B) it leaves 6, and the loop then
    // builds 0x189 and 0x624B.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Past the rest of an escape sequence whose ESC was just read: up to and including its final letter.
void skipEscape(std::string_view text, std::size_t& i) {
    // A letter ends the sequence, so ESC [ 3 1 m is passed through its m. If no letter follows, i
    // stops at the end of the text and the callers' loops finish.
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    while (i < text.size() && !letter(text[i])) ++i;
    if (i < text.size()) ++i;
}

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}


// The text a display element shows: its text when it and its object are showing, else nothing.
std::string shown(const UiText* text) {
    // A text can be enabled while a parent object is switched off, so both are asked. Null gives
    // an empty string, which lets callers pass a getter's result unchecked.
    if (!text || !text->enabled() || !text->gameObject().activeInHierarchy()) return {};
    return text->text;
}

// Every showing text under the object, in tree order, separated by spaces.
void collectTexts(const GameObject& o, std::string& out) {
    // activeSelf is enough because the walk stops at an inactive object and textsOf has already
    // asked about the root's ancestors.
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

// One square of the grid or hand before layout. top and bottom are the two roomy lines; the
// compact line uses camp and top, with its value from compactRight.
struct Cell {
    std::string camp;  // the camp mark of a piece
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

// The bottom line holds camp mark, level, use count and extra value at the left, the power at the
// right. With +★2 (3 columns) and power 15 (2 columns), pad is 10 - 3 - 2 = 5.
Cell pieceCell(NotFloor& piece) {
    Cell cell;
    cell.top = piece.nameInGame.empty() ? piece.PrefabName() : piece.nameInGame;
    cell.camp = campMark(piece.camp);
    std::string left = cell.camp;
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
    // A destroyed piece, or one on a floor that reports itself vacant, gives way to the empty
    // floor. A living piece without a floor object is still drawn; with neither, the cell stays
    // blank.
    if (piece && !piece->IsThisDestroyed() && !(floor && floor->IsVacant())) {
        cell = pieceCell(*piece);
    } else if (floor) {
        cell.top = "    ·";
        cell.paint = appearanceColour(*floor);
    }
    if (floor) {
        // A showing move cost replaces the piece's values on the bottom line, while the name above
        // stays.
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

// The order decides which sign shows when several apply: the cursor is written last and covers the
// pick, and both cover the select frame's braces from floorCell.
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

// The one line of a cell in the compact layout: camp mark and name at the left; at the right the
// move cost while costs show, else the power (with a star when the piece has levelled up).
std::string compactLine(const Cell& cell, const std::string& right) {
    std::string left = cell.camp + cell.top;
    // One column is kept for the space before the value. Power 12 leaves 10 - 2 - 1 = 7, enough
    // for the camp sign and three wide characters. An empty value leaves 9 and the space, so the
    // cell still fills 10.
    int room = kCellWidth - displayWidth(right) - 1;
    return fitWidth(left, std::max(0, room)) + " " + right;
}

struct Layout {
    bool roomy = false;
    int boardWidth = 0;
    bool paneBeside = false;
    int paneWidth = 0;
};

TuiSpan plain(std::string text) {
    return TuiSpan{std::move(text), std::nullopt, false};
}

// bodies must hold one entry per cell, as it is indexed alongside. The body carries the paint, and
// a marker is highlighted when it isn't blank.
void addCells(TuiLine& line, const std::vector<Cell>& cells, const std::vector<std::string>& bodies) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        line.spans.push_back(TuiSpan{std::string(1, c.left), std::nullopt, c.left != ' '});
        line.spans.push_back(TuiSpan{fitWidth(bodies[i], kCellWidth), c.paint, false});
        line.spans.push_back(TuiSpan{std::string(1, c.right), std::nullopt, c.right != ' '});
    }
}

// A row of cells: two lines (name, then values) when roomy, else one.
void drawRow(const std::vector<Cell>& cells, const std::vector<std::string>& rights, const std::string& label,
             bool roomy, std::vector<TuiLine>& out) {
    if (roomy) {
        // rights goes unread here, since bottom already holds those values. The second line has
        // blanks in place of the label to keep the cells aligned.
        for (int l = 0; l < 2; ++l) {
            TuiLine line;
            line.spans.push_back(plain(fitWidth(l == 0 ? label : "", kRowLabel)));
            std::vector<std::string> bodies;
            for (const Cell& c : cells) bodies.push_back(l == 0 ? c.top : c.bottom);
            addCells(line, cells, bodies);
            out.push_back(std::move(line));
        }
        return;
    }
    TuiLine line;
    line.spans.push_back(plain(fitWidth(label, kRowLabel)));
    std::vector<std::string> bodies;
    for (std::size_t i = 0; i < cells.size(); ++i) bodies.push_back(compactLine(cells[i], rights[i]));
    addCells(line, cells, bodies);
    out.push_back(std::move(line));
}

// The right part of a compact cell.
std::string compactRight(Floor* floor, NotFloor* piece) {
    // The cost is asked before the piece, so a vacant floor can show one too. The test after it
    // must agree with floorCell's, or a power would stand beside an empty floor.
    if (floor)
        if (GameObject* cost = floor->EnergyCostTrans(); cost && cost->activeInHierarchy())
            if (std::string costs = textsOf(cost); !costs.empty()) return costs;
    if (!piece || piece->IsThisDestroyed() || (floor && floor->IsVacant())) return "";
    std::string power = shown(piece->PowerText());
    if (GameObject* star = piece->LevelStarGO(); star && star->activeInHierarchy()) power = "★" + power;
    return power;
}

// The title falls back from the showing stage title to nameInGame, then to the prefab name.
// Without a health panel, health and shield are left out.
std::string statusLine(SceneController& sc, MainSceneUI* ui) {
    std::string title = ui ? shown(ui->StageTitleText()) : "";
    if (title.empty()) title = sc.nameInGame.empty() ? sc.PrefabName() : sc.nameInGame;
    std::string status = title;
    if (PlayerHealthsPanel* health = PlayerHealthsPanel::Single()) {
        status += "   生命 ♥" + std::to_string(health->HealthValue());
        if (health->PlayerShield() != 0) status += "  护盾 " + std::to_string(health->PlayerShield());
    }
    if (ui) {
        if (GameObject* waves = ui->WavePanel(); waves && waves->activeInHierarchy())
            status += "   波次 " + shown(ui->CurrentWaveCountText()) + "/" + shown(ui->AllWaveCountText());
        status += "   铜币 " + shown(ui->CopperCoinText());
    }
    return status;
}

std::string energyLine(MainSceneUI* ui) {
    if (!ui) return {};
    std::string energies;
    // A missing panel counts as showing: the energies are dropped when the panel exists but is
    // hidden. The key reminders are added in both cases.
    if (GameObject* panel = ui->EnergyPanel(); !panel || panel->activeInHierarchy())
        energies = "放置力 " + shown(ui->PutEnergyText()) + "  移动力 " + shown(ui->MoveEnergyText());
    std::string copper = shown(ui->NextTurnButton_CopperCoinText());
    energies += "  [g 结束回合" + (copper.empty() ? "" : " " + copper) + "]  [n 下一回合]";
    if (std::string foretell = shown(ui->ChangePutEnergyForetellText()); !foretell.empty())
        energies += "  放置消耗 " + foretell;
    return energies;
}

// The banners, the floating texts and the open panel with its buttons.
std::vector<std::string> displayLines(MainSceneUI* ui, const TuiMarks& marks) {
    // Gives at most three lines, one for banners and floating texts and two for an open panel.
    // kDisplayLines in drawBattle must cover them, because lines beyond it are not drawn.
    std::vector<std::string> out;
    if (!ui) return out;
    std::string banners;
    auto banner = [&](const GameObject* o) {
        if (std::string t = textsOf(o); !t.empty()) banners += "【 " + t + " 】";
    };
    if (const cg::WaveChangeHinter* wave = ui->WaveChangeHinter()) banner(&wave->gameObject());
    banner(ui->MaxPutEnergyGoUpHinter());
    if (std::string floating = textsOf(ui->FlotagesTrans()); !floating.empty())
        banners += (banners.empty() ? "" : "  ") + std::string("浮动 ") + floating;
    if (!banners.empty()) out.push_back(banners);
    if (OpenPanel panel = openPanel(); panel.open) {
        out.push_back("【 " + panel.texts + " 】  ↑↓ 选择  回车 按下  Esc 关闭");
        std::string row;
        for (std::size_t i = 0; i < panel.buttons.size(); ++i) {
            // marks.button indexes the list from openPanel, which handlePanelKey clicks from as
            // well, so the bracketed label is the button Enter would press.
            bool chosen = static_cast<int>(i) == marks.button;
            row += chosen ? "[" + panel.buttons[i].label + "]" : " " + panel.buttons[i].label + " ";
            row += "  ";
        }
        out.push_back(row);
    }
    return out;
}

TuiPicture tooSmall(int columns, int lines, int needColumns, int needLines) {
    TuiPicture p;
    p.lines.push_back(TuiLine{{plain("终端太小: 需要至少 " + std::to_string(needColumns) + " x " +
                                     std::to_string(needLines) + ", 现在 " + std::to_string(columns) + " x " +
                                     std::to_string(lines))}});
    p.lines.push_back(TuiLine{{plain("请放大终端窗口 (q 退出)")}});
    return p;
}

}  // namespace

std::string TuiLine::text() const {
    std::string out;
    for (const TuiSpan& s : spans) out += s.text;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<std::string> TuiPicture::text() const {
    std::vector<std::string> out;
    for (const TuiLine& l : lines) out.push_back(l.text());
    return out;
}

int displayWidth(std::string_view text) {
    int width = 0;
    // The loop has no step of its own: nextCodePoint moves i by at least one byte, even on
    // malformed text, and that ends it.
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
        // A wide character with one column left is not split; padding fills the gap. 手手 at 3
        // columns gives one 手 and a space.
        if (width + w > columns) break;
        out.append(text.substr(start, i - start));
        width += w;
    }
    out.append(static_cast<std::size_t>(std::max(0, columns - width)), ' ');
    return out;
}

TuiPicture drawBattle(const TuiMarks& marks, const TuiExtras& extras, int columns, int lines) {
    TuiPicture picture;
    SceneController* sc = SceneController::SC();
    if (!sc) return picture;
    MainSceneUI* ui = MainSceneUI::Single();
    CardsPanel* hand = CardsPanel::Single();
    int handSlots = hand ? static_cast<int>(hand->CardGrids().size()) : 0;
    // The hand may be wider than the grid, so the larger sets the width: 5 columns and 6 slots
    // give 3 + 12 * 6 = 75.
    int cellsAcross = std::max(sc->xColumn, handSlots);

    constexpr int kFixedLines = 4;  // the status, the column numbers, the energies, the key line
    constexpr int kDisplayLines = 3;
    constexpr int kHintLines = 2;
    constexpr int kPaneMinimum = 30;  // columns of a side pane
    Layout layout;
    layout.boardWidth = kRowLabel + (kCellWidth + 2) * cellsAcross;
    // These sums must follow the lines pushed below. With a hand and 5 rows, compact needs 4 + 5 +
    // 1 + 3 + 2 = 15 lines and roomy 4 + 10 + 3 + 3 + 2 + 1 = 23. The roomy hand's 3 is a blank
    // line and two card lines; the final 1 leaves a line for a pane below.
    int compactLines = kFixedLines + sc->yRow + (hand ? 1 : 0) + kDisplayLines + kHintLines;
    int roomyLines = kFixedLines + 2 * sc->yRow + (hand ? 3 : 0) + kDisplayLines + kHintLines + 1;
    if (columns < layout.boardWidth || lines < compactLines)
        return tooSmall(columns, lines, layout.boardWidth, compactLines);
    layout.roomy = lines >= roomyLines;
    layout.paneBeside = columns >= layout.boardWidth + kPaneMinimum;
    // The 2 is the bar and the space drawn before a pane line.
    layout.paneWidth = layout.paneBeside ? columns - layout.boardWidth - 2 : columns;

    std::vector<TuiLine>& out = picture.lines;
    out.push_back(TuiLine{{plain(statusLine(*sc, ui))}});
    std::string numbers(kRowLabel, ' ');
    // The leading space stands over the cell's left marker, so the number begins above the body.
    for (int x = 0; x < sc->xColumn; ++x) numbers += fitWidth(" " + std::to_string(x), kCellWidth + 2);
    out.push_back(TuiLine{{plain(numbers)}});
    std::size_t boardTop = out.size();

    // Row 0 is at the bottom, so the highest row is drawn first. The controller relies on this
    // when Up adds 1 to y.
    for (int y = sc->yRow - 1; y >= 0; --y) {
        std::vector<Cell> cells;
        std::vector<std::string> rights;
        for (int x = 0; x < sc->xColumn; ++x) {
            Floor* floor = sc->getFloor(x, y);
            NotFloor* piece = sc->getNotFloor(x, y);
            Cell cell = floorCell(floor, piece);
            Vec2i here{x, y};
            mark(cell, !marks.inHand && marks.cell == here, marks.pickedCell == here);
            cells.push_back(std::move(cell));
            rights.push_back(compactRight(floor, piece));
        }
        drawRow(cells, rights, std::to_string(y), layout.roomy, out);
    }

    if (hand) {
        std::vector<Cell> cells;
        std::vector<std::string> rights;
        int slot = 0;
        // slot counts empty grids too, which keeps it equal to marks.slot. An empty grid is drawn
        // as a blank cell in the grid's own colour.
        for (CardGrid* grid : hand->CardGrids()) {
            NotFloor* card = grid->CurrentCard();
            Cell cell = card ? pieceCell(*card) : Cell{};
            if (!card) cell.paint = appearanceColour(*grid);
            mark(cell, marks.inHand && marks.slot == slot, marks.pickedSlot == slot);
            cells.push_back(std::move(cell));
            rights.push_back(card ? compactRight(nullptr, card) : "");
            ++slot;
        }
        if (layout.roomy) out.emplace_back();
        drawRow(cells, rights, "手", layout.roomy, out);
    }
    std::size_t boardBottom = out.size();

    out.push_back(TuiLine{{plain(energyLine(ui))}});
    // Missing lines are drawn blank, so what lies below holds its place when banners or a panel
    // come and go.
    std::vector<std::string> shownLines = displayLines(ui, marks);
    for (int i = 0; i < kDisplayLines; ++i)
        out.push_back(TuiLine{{plain(i < static_cast<int>(shownLines.size()) ? shownLines[static_cast<std::size_t>(i)] : "")}});
    // Keeps the newest hints: of 5, firstHint is 3 and hints 3 and 4 are drawn.
    std::size_t firstHint = extras.hints.size() > kHintLines ? extras.hints.size() - kHintLines : 0;
    for (std::size_t i = firstHint; i < firstHint + kHintLines; ++i)
        out.push_back(TuiLine{{plain(i < extras.hints.size() ? "提示: " + extras.hints[i] : "")}});

    // The pane: beside the board when there is room, else in the lines left below.
    auto paneLines = [&](std::size_t room) {
        std::size_t count = std::min(room, extras.pane.size());
        std::size_t first = extras.paneShowsLatest ? extras.pane.size() - count : 0;
        return std::vector<std::string>(extras.pane.begin() + static_cast<std::ptrdiff_t>(first),
                                        extras.pane.begin() + static_cast<std::ptrdiff_t>(first + count));
    };
    if (layout.paneBeside) {
        // Beside the column numbers, the board and the hand, whose lines end at the board's width.
        std::vector<std::string> pane = paneLines(boardBottom - boardTop + 1);
        for (std::size_t row = 0; row < pane.size(); ++row) {
            // The pane starts on the column-number line, one above boardTop; that is the + 1 in
            // the room given to paneLines.
            TuiLine& line = out[boardTop - 1 + row];
            int used = 0;
            for (const TuiSpan& span : line.spans) used += displayWidth(span.text);
            // The number line and the blank line above a roomy hand can be shorter than the board;
            // padding keeps the bar in one column.
            if (used < layout.boardWidth)
                line.spans.push_back(plain(std::string(static_cast<std::size_t>(layout.boardWidth - used), ' ')));
            line.spans.push_back(plain("│ " + fitWidth(pane[row], layout.paneWidth)));
        }
    } else {
        // One line is held back for the key line. With no lines left the pane is simply not drawn.
        int room = std::max(0, lines - static_cast<int>(out.size()) - 1);
        for (const std::string& text : paneLines(static_cast<std::size_t>(room)))
            out.push_back(TuiLine{{plain(fitWidth(text, columns))}});
    }
    while (static_cast<int>(out.size()) < lines - 1) out.emplace_back();
    // The blank lines above bring the count to lines - 1, so the key line lands on the terminal's
    // last line.
    out.push_back(TuiLine{{plain(fitWidth(extras.help, columns))}});
    return picture;
}

TuiPicture drawMenu(const TuiExtras& extras) {
    TuiPicture picture;
    MainMenuPanel* menu = MainMenuPanel::Single();
    if (!menu) return picture;
    auto line = [&picture](std::string text) { picture.lines.push_back(TuiLine{{plain(std::move(text))}}); };
    // An absent or hidden child gives an empty string, and its entry is then left out. The keys
    // printed below must match handleMenuKey.
    auto text = [&](const char* name) {
        GameObject* o = menu->gameObject().findChild(name);
        return o && o->activeInHierarchy() ? textsOf(o) : std::string();
    };
    line(text("Title"));
    if (std::string wins = text("WinTimes"); !wins.empty()) line(wins);
    line("");
    if (std::string label = text("Continue"); !label.empty()) line("  [c] " + label);
    if (std::string label = text("NewRun"); !label.empty()) line("  [n] " + label);
    line("  [q] 退出");
    line("");
    for (const std::string& hint : extras.hints) line("提示: " + hint);
    line("");
    line(extras.help);
    return picture;
}

}  // namespace cg
