#pragma once
// Where the stage stands in a run and the authored rise constants the enemy formulas read. The
// rogue run's controller sets chapter and stage for its maps; every other stage counts as
// chapter 1, stage 1 (stage order 1).
#include <cmath>

#include "core/common_constants_data.h"
#include "core/utility/saturating.h"

namespace cg {

struct StageStanding {
    static inline int chapter = 1;
    static inline int stage = 1;
    static int StageOrderInAllStage() { return stage + 3 * chapter - 3; }

    static inline float enemyWorthRisePercentEveryStage =
        CommonConstantsData::defaultEnemyWorthRisePercentEveryStage;
    static inline float enemyPowerRisePercentEveryStage = 0.1f;
    static inline float enemyPowerRisePercentIfTest = CommonConstantsData::defaultEnemyPowerRisePercentIfTest;

    static void reset() {
        chapter = 1;
        stage = 1;
        enemyWorthRisePercentEveryStage = CommonConstantsData::defaultEnemyWorthRisePercentEveryStage;
        enemyPowerRisePercentEveryStage = 0.1f;
        enemyPowerRisePercentIfTest = CommonConstantsData::defaultEnemyPowerRisePercentIfTest;
    }
};

// Single-precision value rounded to the nearest integer, halves to the even neighbour; beyond
// int's range, its nearest end.
inline int roundHalfEven(float value) {
    return saturatingInt(std::nearbyint(static_cast<double>(value)));
}

}  // namespace cg
