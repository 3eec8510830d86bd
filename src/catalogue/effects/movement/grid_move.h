#pragma once
// GridMove: moves its goals step by step by a strategy; nothing moves while the owner piece is
// asleep. `step` passes, each visiting the live goals in order:
// - touchTo_static: the pieces of ring 1 around the goal that pass notFloorFilter and are not in
//   row 0; one of them, drawn with the battle's generator, is touched: the goal's touching
//   exchange onto that piece's floor runs on the application controller and is waited for.
// - closeTo (only with searchRadius > 1): the first piece of rings 1 ... searchRadius - 1 (the
//   nearest ring that has one) passing notFloorFilter is the target; a target in row 0 leaves the
//   goal where it is. Otherwise the goal swaps, without touch, with the cell one step towards the
//   target (columns first), as the counted task "GridMove.effct.ExchangeNotFloorsButNoTouch", and
//   the pass ends: one goal moves per pass at most.
// - straight, touchTo_search: nothing moves (straightDirection is carried for authored data).
//
// Named fields: step, strategy, straightDirection, searchRadius, notFloorFilter.
#include <memory>

#include "abilities/ability/effection.h"
#include "abilities/filters/filter.h"
#include "catalogue/effects/movement/move_strategies.h"
#include "core/enums/directions.h"
#include "platform/vec.h"

namespace cg {

class GridMove : public Effection {
    CG_CLASS(GridMove, Effection)
  public:
    int step = 1;
    MoveStrategies strategy = MoveStrategies::straight;
    Directions straightDirection = Directions::Up;
    int searchRadius = 0;
    std::shared_ptr<Filter> notFloorFilter;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    // The cell one step from `from` towards `target`: along the row while the columns differ
    // (left when target.x - from.x <= 0), else along the column (down when target.y - from.y
    // <= 0). The target on `from` itself is the error "不能到达".
    static Vec2i nextCellTowards(Vec2i from, Vec2i target);

    static void describe(ClassBuilder<GridMove>& c);
};

}  // namespace cg
