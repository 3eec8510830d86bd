/*
 * Runs a number of passes over the goals; for each goal it searches the surrounding rings for
 * pieces that pass the filter, then has the scene controller exchange the goal. ringCandidates
 * does the search for both strategies, and nextCellTowards turns a distant target into a single
 * step. An exchange is awaited before the next goal is looked at, so a later search works on the
 * board the earlier one left.
 */
#include "catalogue/effects/movement/grid_move.h"

#include <algorithm>

#include "abilities/goals/grid_rings.h"
#include "battle/floor.h"
#include "battle/scene_controller.h"
#include "catalogue/effects/effect_support.h"
#include "core/battle_random.h"
#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(GridMove)

void GridMove::describe(ClassBuilder<GridMove>& c) {
    c.field("step", &GridMove::step)
        .field("strategy", &GridMove::strategy)
        .field("straightDirection", &GridMove::straightDirection)
        .field("searchRadius", &GridMove::searchRadius)
        .field("notFloorFilter", &GridMove::notFloorFilter);
}

// Closes the column gap first, whatever the row gap: from (1,3) towards (4,1) it gives (2,3), and
// only from (4,3) does the row change, to (4,2).
Vec2i GridMove::nextCellTowards(Vec2i from, Vec2i target) {
    // Without this check, equal cells would fall through to the last line and give the cell one
    // row down.
    if (from == target) throw GameError("不能到达");
    if (target.x != from.x) return {from.x + (target.x - from.x <= 0 ? -1 : 1), from.y};
    return {from.x, from.y + (target.y - from.y <= 0 ? -1 : 1)};
}

namespace {

// The live pieces of ring `ring` around `center` that pass the filter, in ring order.
std::vector<Weak<NotFloor>> ringCandidates(const std::shared_ptr<Filter>& filter, Vec2i center, int ring) {
    std::vector<Weak<NotFloor>> pieces;
    for (NotFloor* piece : Utility::getNotFloorsAround(center, ring))
        if (effect_support::livePiece(piece)) pieces.emplace_back(piece);
    std::vector<Weak<NotFloor>> kept = Filter::filt<NotFloor>(FilterList{filter}, pieces);
    // Empty handles are dropped here, so the callers can dereference a candidate without a check
    // of their own.
    std::erase_if(kept, [](const Weak<NotFloor>& p) { return !p; });
    return kept;
}

}  // namespace

Task GridMove::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> /*eventData*/) {
    // Only a sleeping owner stops the effect; an owner that is gone or is no piece does not.
    if (NotFloor* owner = effect_support::livePiece(belongTo); owner && owner->isSleep) co_return;
    // The copy may go with its ability while the moves run: everything is read up front.
    const int passes = step;
    const MoveStrategies how = strategy;
    const int radius = searchRadius;
    const std::shared_ptr<Filter> filter = notFloorFilter;
    // closeTo needs a radius of at least 2 because the ring loop stops before the radius: 3
    // searches rings 1 and 2, while 1 would search none.
    if (how != MoveStrategies::touchTo_static && !(how == MoveStrategies::closeTo && radius > 1)) co_return;

    // A step of zero or less makes no pass.
    for (int pass = 0; pass < passes; ++pass) {
        for (const Weak<GridObject>& goal : goals) {
            SceneController* sc = SceneController::SC();
            if (!sc) co_return;
            GridObject* mover = effect_support::liveGridObject(goal);
            if (!mover) continue;

            if (how == MoveStrategies::touchTo_static) {
                Weak<NotFloor> piece = effect_support::livePiece(mover);
                if (!piece) continue;
                std::vector<Weak<NotFloor>> candidates = ringCandidates(filter, mover->gridPosition, 1);
                // Removed before the draw, so pieces in row 0 take no share of the chance; if
                // nothing else is left, the generator is not advanced.
                std::erase_if(candidates, [](const Weak<NotFloor>& c) { return c->gridPosition.y == 0; });
                if (candidates.empty()) continue;
                const int index = BattleRandom::get().range(static_cast<int>(candidates.size()));
                Weak<Floor> floor = candidates[static_cast<std::size_t>(index)]->CurrrentFloor();
                co_await effect_support::onController(sc->ExchangeNotFloors(piece, floor),
                                                      "ExchangeNotFloors");
                continue;
            }

            // closeTo: the first candidate of the nearest ring that has one.
            Weak<NotFloor> target;
            for (int ring = 1; ring < radius && !target; ++ring) {
                std::vector<Weak<NotFloor>> candidates = ringCandidates(filter, mover->gridPosition, ring);
                if (!candidates.empty()) target = candidates.front();
            }
            // Row 0 is tested on the target already chosen: a row 0 piece picked from ring 1 holds
            // the goal back even if ring 2 has one in another row. The pass then goes on to the
            // next goal.
            if (!target || target->gridPosition.y == 0) continue;
            const Vec2i from = mover->gridPosition;
            const Vec2i next = nextCellTowards(from, target->gridPosition);
            co_await effect_support::countedOnController(sc->ExchangeNotFloorsButNoTouch(from, next),
                                                         "GridMove.effct.ExchangeNotFloorsButNoTouch");
            // Ends the pass, not the effect. The next pass starts again at the first goal, so with
            // step 2 the same goal can move twice while later ones stay.
            break;
        }
    }
}

}  // namespace cg
