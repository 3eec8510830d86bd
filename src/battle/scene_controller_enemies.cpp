/*
 * Flattens what the ready-enemy strategy yields into one list of templates: an item's own template
 * comes before those of its nested groups, repeats are kept, and no strategy gives an empty list.
 */
#include "battle/scene_controller.h"
#include "battle/strategies/get_game_item_strategy.h"

namespace cg {

namespace {
void collectTemplates(const std::vector<GameItem>& items, std::vector<const Template*>& out) {
    for (const GameItem& item : items) {
        if (item.prefab) out.push_back(item.prefab);
        collectTemplates(item.group, out);
    }
}
}  // namespace

std::vector<const Template*> SceneController::getAllEnemiesThisStage() const {
    std::vector<const Template*> out;
    if (GetGameItemStrategy* strategy = readyEnemy.get()) collectTemplates(strategy->getAllItems(), out);
    return out;
}

}  // namespace cg
