/*
 * Levels up the live goals in turn, each levelUp running to its end before the next goal is looked
 * at.
 */
#include "catalogue/effects/values/add_level.h"

#include "battle/battle_tasks.h"
#include "catalogue/effects/effect_targets.h"

namespace cg {

CG_DEFINE_CLASS(AddLevel)

void AddLevel::describe(ClassBuilder<AddLevel>& c) {
    c.field("howMany", &AddLevel::howMany);
}

Task AddLevel::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    // Copied before the loop, so the goals get the same count even if the field changes during a
    // wait.
    const int n = howMany;
    for (const Weak<GridObject>& goal : goals) {
        NotFloor* g = effect_targets::livePiece(goal);
        if (!g) continue;
        co_await BattleTasks::startOnController(g->levelUp(n), *g, "levelUp");
    }
}

}  // namespace cg
