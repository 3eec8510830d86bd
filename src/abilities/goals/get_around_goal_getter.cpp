/*
 * Gathers floors or pieces around the owner's cell as a list of groups, one per ring, and flattens
 * them into the result. getGoal opens the nesting guard and calls get, which reads the owner's
 * position, has getGroups build, thin and reorder the rings, then copies out every group or a
 * limited number from the leading ones. The order of the groups carries the priority from
 * getGroups to get, so changing it changes who is picked.
 */
#include "abilities/goals/get_around_goal_getter.h"

#include <algorithm>

#include "abilities/goals/grid_rings.h"
#include "abilities/owner_kind.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/battle_random.h"
#include "core/utility/selection.h"

namespace cg {

CG_DEFINE_CLASS(GetAroundGoalGetter)

void GetAroundGoalGetter::describe(ClassBuilder<GetAroundGoalGetter>& c) {
    c.field("radius", &GetAroundGoalGetter::radius)
        .field("isFloorOrNotFloor", &GetAroundGoalGetter::isFloorOrNotFloor)
        .field("isChooseCloseToCenter", &GetAroundGoalGetter::isChooseCloseToCenter)
        .field("closeToCenterMaxCount", &GetAroundGoalGetter::closeToCenterMaxCount)
        .field("isBelowFloorBehind", &GetAroundGoalGetter::isBelowFloorBehind)
        .field("isUpFloorAbove", &GetAroundGoalGetter::isUpFloorAbove);
}

// The filter and conditions already run inside getGroups, so this override leaves out the base
// steps that would run them again.
GridObjectList GetAroundGoalGetter::getGoal(Entity* belongTo, EventData* eventData) const {
    NestingGuard guard(*this);
    GridObjectList list;
    get(list, belongTo, eventData);
    return list;
}

namespace {

// Splits every group by `first`; the parts that satisfy it, then the others, or the reverse
// (firstLast), each sequence nearest first, empty parts dropped.
template <typename Pred>
std::vector<GridObjectList> splitGroups(const std::vector<GridObjectList>& groups, Pred first,
                                        bool firstLast) {
    std::vector<GridObjectList> matching;
    std::vector<GridObjectList> rest;
    for (const GridObjectList& group : groups) {
        GridObjectList yes;
        GridObjectList no;
        for (const Weak<GridObject>& element : group) (first(element.get()) ? yes : no).push_back(element);
        if (!yes.empty()) matching.push_back(std::move(yes));
        if (!no.empty()) rest.push_back(std::move(no));
    }
    // With groups {a, b} and {c} where a and c satisfy first, firstLast false gives {a}, {c}, {b}
    // and true gives {b}, {a}, {c}.
    std::vector<GridObjectList>& head = firstLast ? rest : matching;
    std::vector<GridObjectList>& tail = firstLast ? matching : rest;
    head.insert(head.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
    // head is a reference, so a plain return would copy the vector.
    return std::move(head);
}

}  // namespace

std::vector<GridObjectList> GetAroundGoalGetter::getGroups(Vec2i center) const {
    std::vector<GridObjectList> groups;
    SceneController* sc = SceneController::SC();
    if (!sc) return groups;
    // Bounds the walk by the grid size: radius 99 on 5 columns and 7 rows tries 12 rings, and a
    // radius below 1 tries none.
    const int n = std::min(radius, sc->xColumn + sc->yRow);
    for (int order = 1; order <= n; ++order) {
        GridObjectList ring;
        if (isFloorOrNotFloor)
            for (Floor* floor : Utility::getFloorsAround(center, order)) ring.emplace_back(floor);
        else
            for (NotFloor* piece : Utility::getNotFloorsAround(center, order)) ring.emplace_back(piece);
        if (!ring.empty()) groups.push_back(std::move(ring));
    }
    for (GridObjectList& group : groups) {
        if (goalGetterFilter) group = goalGetterFilter->filtAs(group);
        if (!goalGetterCondition.empty()) group = Condition::filt(goalGetterCondition, group);
    }
    if (isUpFloorAbove)
        groups = splitGroups(
            groups,
            [center](const GridObject* o) {
                return o && o->GridPosition().x == center.x && o->GridPosition().y > center.y;
            },
            false);
    // Splits the result of the step above, so with both flags the order is above, the rest, below,
    // each part nearest ring first.
    if (isBelowFloorBehind)
        groups = splitGroups(
            groups, [center](const GridObject* o) { return o && o->GridPosition().y < center.y; }, true);
    return groups;
}

void GetAroundGoalGetter::get(GridObjectList& returnData, Entity* belongTo, EventData*) const {
    const Vec2i center = ownerAs<GridObject>(belongTo, className()).GridPosition();
    std::vector<GridObjectList> groups = getGroups(center);
    if (!isChooseCloseToCenter) {
        for (const GridObjectList& group : groups)
            returnData.insert(returnData.end(), group.begin(), group.end());
        return;
    }
    int taken = 0;
    for (const GridObjectList& group : groups) {
        // Only elements of one group trade places: with a limit of 3, a first ring of 2 and a
        // second of 4, both of the first are taken and then one of the second.
        for (const Weak<GridObject>& element : Utility::getReOrderList(group, BattleRandom::get())) {
            if (taken >= closeToCenterMaxCount) return;
            returnData.push_back(element);
            ++taken;
        }
    }
}

}  // namespace cg
