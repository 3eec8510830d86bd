/*
 * Adds the level mark to a template name and cuts it off again.
 */
#include "core/registry/level_names.h"

namespace cg::LevelNames {

std::string_view baseName(std::string_view name) {
    // Without a mark find returns npos, which substr clamps to the whole name.
    return name.substr(0, name.find(kLevelMark));
}

std::string levelName(std::string_view base, int level) {
    std::string name(base);
    if (level != 1) name += std::string(kLevelMark) + std::to_string(level);
    return name;
}

}  // namespace cg::LevelNames
