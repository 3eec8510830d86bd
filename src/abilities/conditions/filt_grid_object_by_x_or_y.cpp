/*
 * Ranks candidates by one grid coordinate and cuts the sorted list to needCount, replacing the
 * per-object filtering of Condition.
 */
#include "abilities/conditions/filt_grid_object_by_x_or_y.h"

#include "battle/grid_object.h"
#include "core/utility/selection.h"
#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(FiltGridObjectByXOrY)

void FiltGridObjectByXOrY::describe(ClassBuilder<FiltGridObjectByXOrY>& c) {
    c.field("isFiltByXOrY", &FiltGridObjectByXOrY::isFiltByXOrY)
        .field("isNeedBiggerOrSmaller", &FiltGridObjectByXOrY::isNeedBiggerOrSmaller)
        .field("needCount", &FiltGridObjectByXOrY::needCount);
}

Candidates FiltGridObjectByXOrY::filt(const Candidates& list) const {
    const bool byX = isFiltByXOrY;
    // A piece at x 3, y 7 sorts by 3 when isFiltByXOrY is true and by 7 otherwise. Empty
    // references fail the cast and sort as 0, so they can be among those kept.
    auto coordinate = [byX](const Weak<Object>& element) {
        const auto* grid = dynamic_cast<const GridObject*>(element.get());
        if (!grid) return 0;
        return byX ? grid->GridPosition().x : grid->GridPosition().y;
    };
    return Utility::retainList(Utility::sortList(list, !isNeedBiggerOrSmaller, coordinate), needCount);
}

bool FiltGridObjectByXOrY::isLegal(const Object*) const {
    throw GameError("FiltGridObjectByXOrY只能筛选列表, 不能判断单个对象");
}

}  // namespace cg
