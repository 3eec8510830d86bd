#pragma once
// The fixed data of the game's global configuration: the direction lists, the archive version and
// key names, and the defaults of the authored settings. CommonConstants takes these over.
#include <array>
#include <string_view>
#include <utility>

#include "core/enums/directions.h"

namespace cg {

struct CommonConstantsData {
    // The four directions in clockwise order, the order the turn helpers walk.
    static constexpr std::array<Directions, 4> DIRECTIONS = {Directions::Up, Directions::Right,
                                                             Directions::Down, Directions::Left};
    // The display word of each direction.
    static constexpr std::array<std::pair<Directions, std::string_view>, 4> DIRECTION_CHINESE = {{
        {Directions::Up, "上"},
        {Directions::Right, "右"},
        {Directions::Down, "下"},
        {Directions::Left, "左"},
    }};

    // The version a saved battle must carry to be continued.
    static constexpr std::string_view CurrentArchiveVersion = "1";
    // The archive key under which a record names its class.
    static constexpr std::string_view TypeNameString = "Type";

    // Defaults of the authored settings.
    static constexpr int defaultGoalFPS = 30;
    static constexpr float defaultEnemyWorthRisePercentEveryStage = 0.1f;
    static constexpr float defaultEnemyPowerRisePercentIfTest = 0.1f;

    // The display word of a direction; an empty text for a value outside the enumeration.
    static constexpr std::string_view directionChinese(Directions d) {
        for (const auto& [direction, word] : DIRECTION_CHINESE)
            if (direction == d) return word;
        return {};
    }
};

}  // namespace cg
