#pragma once
// CreateNotFloorStrategy: one weighted entry of a creation list: the piece template it creates,
// its weight and how that weight grows, an optional limit of draws, and the use count range given
// to a piece it makes.
#include "platform/prefab_ref.h"
#include "platform/record_info.h"

namespace cg {

class NotFloor;

struct CreateNotFloorStrategy {
    PrefabRef<NotFloor> notFloor;
    int baseProbability = 0;
    bool isLimitCount = false;
    int limitCount = 0;
    int limitCountThisWave = 99;  // authored; no rule reads it
    float addProbabilityEveryWave = 0;
    float addProbabilityEveryTurn = 0;
    int maxUseTimes = 1;
    int minUseTimes = 1;

    // The weight now: 0 once a limited entry has no draws left.
    float Probability() const;
    // A new piece of the template at the scene root, with a use count drawn from
    // minUseTimes..maxUseTimes (battle generator). nullptr without a template.
    NotFloor* getIns() const;

    static void describe(RecordBuilder<CreateNotFloorStrategy>& r);
};

}  // namespace cg
