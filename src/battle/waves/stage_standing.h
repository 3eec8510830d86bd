#pragma once
// Where the stage stands in a run. The rogue run's controller sets chapter and stage for its maps;
// every other stage counts as chapter 1, stage 1 (stage order 1). The rise factors the enemy
// formulas apply per stage are the common constants' (core/common_constants.h).
#include <cmath>

namespace cg {

struct StageStanding {
    static inline int chapter = 1;
    static inline int stage = 1;
    static int StageOrderInAllStage() { return stage + 3 * chapter - 3; }

    static void reset() {
        chapter = 1;
        stage = 1;
    }
};

// Single-precision value rounded to the nearest integer, halves to the even neighbour.
inline int roundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace cg
