#pragma once
// The camp mark: a thin frame around a piece in its camp's colour (red for enemies, blue for the
// player's followers, none for neutral pieces), so who is who does not rest on the piece's own
// colour alone. It is a child of the piece, so it moves, fades and dies with it.
#include <optional>

#include "core/enums/camps.h"
#include "platform/color.h"

namespace cg {

class GameObject;

inline constexpr const char* kCampMarkName = "CampMark";

// The frame's colour for a camp; none for a camp that gets no mark.
std::optional<Color> campMarkColor(Camps camp);

// Gives the piece its camp's mark, once: a piece that already has one (a copy, a restored piece)
// keeps it.
void addCampMark(GameObject& piece, Camps camp);

}  // namespace cg
