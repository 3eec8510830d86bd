/*
 * Turns the current wave's enemy distribution into items. List() takes the authored list, or looks
 * one up by chapter and stage, and clones it; addToList and getAllItems then share that copy.
 * Without a scene controller, a list or an EnemyWave, addToList adds nothing.
 */
#include "battle/strategies/rogue_get_enemy_strategy.h"

#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "battle/waves/enemy_wave.h"
#include "battle/waves/persistent_create_not_floor_strategy_list.h"
#include "battle/waves/stage_standing.h"
#include "core/resource_loader.h"

namespace cg {

CG_DEFINE_CLASS(RogueGetEnemyStrategy)

void RogueGetEnemyStrategy::describe(ClassBuilder<RogueGetEnemyStrategy>& c) {
    c.field("strategyList", &RogueGetEnemyStrategy::strategyList)
        .field("leaveMaxTotalWorth", &RogueGetEnemyStrategy::leaveMaxTotalWorth);
}

void RogueGetEnemyStrategy::awake() {
    GetGameItemStrategy::awake();
    List();
}

PersistentCreateNotFloorStrategyList* RogueGetEnemyStrategy::List() {
    if (copy_) return copy_.get();
    std::shared_ptr<PersistentCreateNotFloorStrategyList> source = strategyList;
    if (!source)
        source = ResourceLoader::getDataAsset<PersistentCreateNotFloorStrategyList>(
            "CES_Rogue_Theme1_Chapter" + std::to_string(StageStanding::chapter) + "_Stage" +
            std::to_string(StageStanding::stage));
    // Draws count limits down inside the list, so they work on a clone and leave the source
    // untouched. If no source is found, copy_ stays empty and the next call looks again.
    if (source) copy_ = cloneAsset(*source);
    return copy_.get();
}

void RogueGetEnemyStrategy::addToList(std::vector<GameItem>& list) {
    SceneController* sc = SceneController::SC();
    PersistentCreateNotFloorStrategyList* strategies = List();
    if (!sc || !strategies) return;
    auto wave = std::dynamic_pointer_cast<EnemyWave>(sc->CurrentWave());
    if (!wave) return;
    // Null templates are pushed too, which keeps item index equal to column index.
    // leaveMaxTotalWorth goes in by reference and can come back changed.
    for (const Template* t : wave->getEnemyDistribution(*strategies, leaveMaxTotalWorth))
        list.push_back(GameItem{t, {}, {}, {}});
}

std::vector<GameItem> RogueGetEnemyStrategy::getAllItems() {
    std::vector<GameItem> out;
    if (PersistentCreateNotFloorStrategyList* strategies = List())
        for (const Template* t : strategies->AllNotFloor()) out.push_back(GameItem{t, {}, {}, {}});
    return out;
}

}  // namespace cg
