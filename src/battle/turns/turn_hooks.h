#pragma once
// What the turn cycle asks of the parts built elsewhere: the battlefield snapshot and the
// profile's win and fail counts. Each hook is set by the class that provides it while its object
// lives; an unset hook means that part is not there and the step is skipped.
#include <functional>

namespace cg {

struct TurnHooks {
    // Snapshot: gathers the battlefield snapshot in memory; and gathers it and writes it to the
    // first-turn file. Unset: no snapshot.
    static inline std::function<void()> collectBattlefieldData;
    static inline std::function<void()> collectAndSaveFirstTurnBattlefieldData;
    // Profile: one more win, one more fail. Unset: not counted.
    static inline std::function<void()> addWinTimes;
    static inline std::function<void()> addFailTimes;

    static void reset() {
        collectBattlefieldData = nullptr;
        collectAndSaveFirstTurnBattlefieldData = nullptr;
        addWinTimes = nullptr;
        addFailTimes = nullptr;
    }
};

}  // namespace cg
