/*
 * Counts the live enemy neighbours of each goal and passes the count to addPower. The count is
 * taken when the goal's turn comes, so it reflects what happened during earlier goals' waits.
 */
#include "catalogue/effects/values/add_power_by_around_enemy_count.h"

#include "battle/scene_controller.h"
#include "catalogue/effects/effect_targets.h"

namespace cg {

CG_DEFINE_CLASS(AddPowerByAroundEnemyCount)

int AddPowerByAroundEnemyCount::aroundEnemyCount(const NotFloor& piece) {
    int n = 0;
    // IsEnemy() is asked of the neighbour alone, so the count doesn't depend on the camp of piece
    // itself.
    for (const auto& around : piece.AroundNotFloorMap())
        if (NotFloor* neighbour = effect_targets::livePiece(around.second); neighbour && neighbour->IsEnemy())
            ++n;
    return n;
}

Task AddPowerByAroundEnemyCount::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> /*eventData*/) {
    for (const Weak<GridObject>& goal : goals) {
        NotFloor* g = effect_targets::livePiece(goal);
        SceneController* sc = SceneController::SC();
        if (!g || !sc) continue;
        // Two enemy neighbours give 2; with none, addPower is still called with 0.
        co_await sc->startTask(g->addPower(belongTo, aroundEnemyCount(*g), true), "addPower");
    }
}

}  // namespace cg
