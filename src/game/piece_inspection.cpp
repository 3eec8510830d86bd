/*
 * Builds the lines from the piece's current values on each call, in a fixed order: name and camp,
 * then numbers, then states, introduction and keywords when there are any.
 */
#include "game/piece_inspection.h"

#include <fmt/format.h>

#include "battle/not_floor.h"
#include "core/registry/key_word.h"

namespace cg {

namespace {
// The text without its markup tags (<b>, <color=...>): a plain line for a terminal.
std::string withoutTags(const std::string& text) {
    std::string out;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        // The append sits between the two tests so that both brackets are dropped: "<b>Hit</b> 2"
        // becomes "Hit 2". A "<" that is never closed drops the rest of the text.
        if (!inTag) out += c;
        if (c == '>') inTag = false;
    }
    return out;
}

const char* campName(Camps camp) {
    switch (camp) {
        case Camps::Player:
            return "我方";
        case Camps::Enemy:
            return "敌方";
        default:
            return "中立";
    }
}
}  // namespace

std::vector<std::string> inspectPiece(const NotFloor& piece) {
    std::vector<std::string> out;
    std::string name = piece.nameInGame.empty() ? piece.PrefabName() : piece.nameInGame;
    out.push_back(fmt::format("{}  [{}]", name, campName(piece.camp)));
    out.push_back(fmt::format("力量 {}  恢复力 {}  等级 {}  使用次数 {}", piece.Power(), piece.RecoverPower(),
                              piece.level, piece.UseTimes()));
    std::string states;
    // Each state brings its own leading space, so two of them need no separator logic.
    if (piece.isSleep) states += " 沉睡";
    if (piece.isFreeze) states += " 冻结";
    if (!states.empty()) out.push_back("状态:" + states);
    // The test comes after stripping, so an introduction made only of tags adds no blank line.
    if (std::string text = withoutTags(piece.RealIntroduction()); !text.empty()) out.push_back(text);
    for (const auto& keyword : piece.AllkeyWords())
        if (keyword) out.push_back(fmt::format("【{}】{}", keyword->word, withoutTags(keyword->introduction)));
    return out;
}

}  // namespace cg
