#pragma once
// The names of the templates of a piece whose level picks another template: level 1 bears the
// base name, level n the base name followed by "_Lv" and n (Knight, Knight_Lv2, Knight_Lv3).
#include <string>
#include <string_view>

namespace cg::LevelNames {

inline constexpr std::string_view kLevelMark = "_Lv";

// The part of a template name before the first "_Lv" (the whole name when it has none).
std::string_view baseName(std::string_view name);
// The template name of `level` for a base name: the base name itself for level 1,
// else the base name, "_Lv" and the level in decimal.
std::string levelName(std::string_view baseName, int level);

}  // namespace cg::LevelNames
