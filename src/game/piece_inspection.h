#pragma once
// What a piece or a card is, in plain Chinese lines, for a front end's inspection: its name,
// camp, power and recover power, level, use times, its states (asleep, frozen), its introduction
// and the keywords that introduction uses, each explained; plain text, without markup.
#include <string>
#include <vector>

namespace cg {

class NotFloor;

std::vector<std::string> inspectPiece(const NotFloor& piece);

}  // namespace cg
