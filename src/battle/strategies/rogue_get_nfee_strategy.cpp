/*
 * Draws one weighted entry from a private copy of the list and has that entry build a piece, which
 * becomes the single item.
 */
#include "battle/strategies/rogue_get_nfee_strategy.h"

#include "battle/not_floor.h"
#include "battle/waves/persistent_create_not_floor_strategy_list.h"
#include "battle/waves/stage_standing.h"
#include "core/resource_loader.h"

namespace cg {

CG_DEFINE_CLASS(RogueGetNFEEStrategy)

void RogueGetNFEEStrategy::describe(ClassBuilder<RogueGetNFEEStrategy>& c) {
    c.field("strategyList", &RogueGetNFEEStrategy::strategyList);
}

void RogueGetNFEEStrategy::awake() {
    GetGameItemStrategy::awake();
    List();
}

// The chapter is read only until a copy exists; later chapter changes do not swap the list.
PersistentCreateNotFloorStrategyList* RogueGetNFEEStrategy::List() {
    if (copy_) return copy_.get();
    std::shared_ptr<PersistentCreateNotFloorStrategyList> source = strategyList;
    if (!source)
        source = ResourceLoader::getDataAsset<PersistentCreateNotFloorStrategyList>(
            "CNFEES_Rogue_Theme1_Chapter" + std::to_string(StageStanding::chapter));
    if (source) copy_ = cloneAsset(*source);
    return copy_.get();
}

void RogueGetNFEEStrategy::addToList(std::vector<GameItem>& list) {
    PersistentCreateNotFloorStrategyList* strategies = List();
    if (!strategies) return;
    // Unlike a template item, this one refers to a piece already instantiated in the scene, so
    // every refresh that succeeds creates another piece.
    if (const CreateNotFloorStrategy* s = strategies->nextStrategy())
        if (NotFloor* piece = s->getIns()) list.push_back(GameItem{nullptr, Weak<NotFloor>(piece), {}, {}});
}

}  // namespace cg
