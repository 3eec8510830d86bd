#include "catalogue/effects/movement/air_push.h"

#include "battle/not_floor.h"
#include "catalogue/effects/effect_support.h"
#include "core/battle_durations.h"

namespace cg::air_push {

NotFloor* findAir(const NotFloor& from, bool up, bool nearest) {
    NotFloor* found = nullptr;
    // The grid is finite, and a neighbour always lies one row further on.
    for (NotFloor* p = up ? from.UpNotFloor() : from.DownNotFloor(); p;
         p = up ? p->UpNotFloor() : p->DownNotFloor()) {
        if (p->IsThisDestroyed() || p->prefabName != "Air") continue;
        found = p;
        if (nearest) break;
    }
    return found;
}

Task pushGoals(Effection::Goals goals, bool up, bool nearest) {
    for (const Weak<GridObject>& goal : goals) {
        NotFloor* piece = effect_support::livePiece(goal);
        if (!piece) continue;
        NotFloor* air = findAir(*piece, up, nearest);
        if (!air) continue;
        // The Air gives up its cell before the piece can arrive there (at once without a duration).
        const Vec2i cell = air->gridPosition;
        air->destroyGameObject();
        (void)piece->moveToFloor(cell, BattleDurations::fillTime, true);
    }
    if (!goals.empty()) co_await waitSeconds(1.1 * static_cast<double>(BattleDurations::fillTime));
}

}  // namespace cg::air_push
