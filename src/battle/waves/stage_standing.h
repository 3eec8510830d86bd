#pragma once
// Where the stage stands in a run. The rogue run's controller sets chapter and stage for its maps;
// every other stage counts as chapter 1, stage 1 (stage order 1). The rise factors the enemy
// formulas apply per stage are the common constants' (core/common_constants.h).
#include <cmath>

#include "core/utility/saturating.h"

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

// Single-precision value rounded to the nearest integer, halves to the even neighbour; beyond
// int's range, its nearest end.
inline int roundHalfEven(float value) {
    return saturatingInt(std::nearbyint(static_cast<double>(value)));
}

}  // namespace cg
