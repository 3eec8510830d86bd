#pragma once
// What the turn cycle asks of the parts built elsewhere: the hand (its first deal and its refill),
// the battlefield snapshot, and the profile's win and fail counts. Each hook is set by the class
// that provides it while its object lives; an unset hook means that part is not there and the
// step is skipped.
#include <functional>

#include "platform/task.h"

namespace cg {

struct TurnHooks {
    // Hand: builds the draw pile and deals the first cards (CardsPanel.init). Unset: no deal.
    static inline std::function<Task()> cardsPanelInit;
    // Hand: refills the empty slots at a turn change (fillCardSlot(FillCardSlotTypes.Direct)).
    // Unset: no refill.
    static inline std::function<Task()> fillCardSlotDirect;
    // Snapshot: gathers the battlefield snapshot in memory; and gathers it and writes it to the
    // first-turn file. Unset: no snapshot.
    static inline std::function<void()> collectBattlefieldData;
    static inline std::function<void()> collectAndSaveFirstTurnBattlefieldData;
    // Profile: one more win, one more fail. Unset: not counted.
    static inline std::function<void()> addWinTimes;
    static inline std::function<void()> addFailTimes;

    static void reset() {
        cardsPanelInit = nullptr;
        fillCardSlotDirect = nullptr;
        collectBattlefieldData = nullptr;
        collectAndSaveFirstTurnBattlefieldData = nullptr;
        addWinTimes = nullptr;
        addFailTimes = nullptr;
    }
};

}  // namespace cg
