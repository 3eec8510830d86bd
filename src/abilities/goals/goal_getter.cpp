/*
 * Runs the common path of a goal getter: getGoal settles the owner, lets the virtual get collect
 * candidates, then narrows them by event conditions, filter and conditions. Getters can refer to
 * other getters, so a shared depth counter stops endless recursion.
 */
#include "abilities/goals/goal_getter.h"

#include "abilities/ability/ability.h"
#include "abilities/ability/effection.h"
#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(GoalGetter)

namespace {
// Shared by all getters and not synchronised, so getters must not run on several threads at once.
int nesting = 0;
}  // namespace

void GoalGetter::describe(ClassBuilder<GoalGetter>& c) {
    c.field("goalGetterFilter", &GoalGetter::goalGetterFilter)
        .field("goalGetterCondition", &GoalGetter::goalGetterCondition)
        .field("eventGoalConditions", &GoalGetter::eventGoalConditions)
        .field("belongToSetter", &GoalGetter::belongToSetter);
}

GoalGetter::NestingGuard::NestingGuard(const GoalGetter& getter) {
    // Throwing before the increment keeps the count balanced, because the destructor does not run
    // for a guard whose constructor threw.
    if (nesting >= kMaxNesting) throw GameError("GoalGetter嵌套太深(互相引用?): " + getter.nameForLog());
    ++nesting;
}

GoalGetter::NestingGuard::~NestingGuard() {
    --nesting;
}

std::string GoalGetter::nameForLog() const {
    return prefabName.empty() ? std::string(className()) : prefabName;
}

void GoalGetter::warnWrongRecord() const {
    Effection::warnEventDataIsNull(nameForLog());
}

GridObjectList GoalGetter::getGoal(Entity* belongTo, EventData* eventData) const {
    NestingGuard guard(*this);
    Entity* owner = belongTo;
    if (belongToSetter) {
        // Only the first object found becomes the owner; finding none ends the call with an empty
        // result instead of falling back to belongTo.
        GridObjectList setters = belongToSetter->getGoal(belongTo, eventData);
        if (setters.empty()) return {};
        owner = setters.front().get();
    }
    GridObjectList list;
    get(list, owner, eventData);
    // These conditions see the replaced owner, not the original belongTo.
    if (!eventGoalConditions.empty())
        list = EventGoalCondition::filt(eventGoalConditions, list, owner, eventData);
    if (goalGetterFilter) list = goalGetterFilter->filtAs(list);
    if (!goalGetterCondition.empty()) list = Condition::filt(goalGetterCondition, list);
    return list;
}

GridObjectList GoalGetter::getGoalFromGoalGetters(const GoalGetterList& getters, Entity* belongTo,
                                                  EventData* eventData) {
    GridObjectList all;
    for (const auto& getter : getters) {
        if (!getter) continue;
        GridObjectList found = getter->getGoal(belongTo, eventData);
        // Results are joined in getter order and duplicates stay, so an object found by two
        // getters appears twice.
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

}  // namespace cg
