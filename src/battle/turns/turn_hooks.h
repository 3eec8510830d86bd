#pragma once
// What the turn cycle asks of the parts built elsewhere: the battlefield snapshot and the
// profile's win and fail counts. The game's composition (src/game) sets every hook; a battle root
// that finds one unset refuses to start.
#include <functional>
#include <string>
#include <vector>

namespace cg {

struct TurnHooks {
    // Snapshot: gathers the battlefield snapshot in memory; and gathers it and writes it to the
    // first-turn file. Unset: no snapshot.
    static inline std::function<void()> collectBattlefieldData;
    static inline std::function<void()> collectAndSaveFirstTurnBattlefieldData;
    // Profile: one more win, one more fail. Unset: not counted.
    static inline std::function<void()> addWinTimes;
    static inline std::function<void()> addFailTimes;

    // The hooks that are not set, by name.
    static std::vector<std::string> unset() {
        std::vector<std::string> names;
        if (!collectBattlefieldData) names.emplace_back("TurnHooks::collectBattlefieldData");
        if (!collectAndSaveFirstTurnBattlefieldData)
            names.emplace_back("TurnHooks::collectAndSaveFirstTurnBattlefieldData");
        if (!addWinTimes) names.emplace_back("TurnHooks::addWinTimes");
        if (!addFailTimes) names.emplace_back("TurnHooks::addFailTimes");
        return names;
    }

    static void reset() {
        collectBattlefieldData = nullptr;
        collectAndSaveFirstTurnBattlefieldData = nullptr;
        addWinTimes = nullptr;
        addFailTimes = nullptr;
    }
};

}  // namespace cg
