#pragma once
// GoalGetter: says on which grid objects (floors and pieces) an ability or effect acts, given the
// owner of the ability and the record of the event being handled. Each kind appends its own
// selection (get); getGoal adds the common pipeline: an owner taken from another getter, the
// event goal conditions, the filter, then the conditions.
#include <memory>
#include <vector>

#include "abilities/conditions/condition.h"
#include "abilities/event_goal_conditions/event_goal_condition.h"
#include "abilities/filters/filter.h"
#include "core/registry/data_asset.h"

namespace cg {

class GoalGetter;
using GoalGetterList = std::vector<std::shared_ptr<GoalGetter>>;

class GoalGetter : public DataAsset {
    CG_CLASS(GoalGetter, DataAsset)
  public:
    std::shared_ptr<Filter> goalGetterFilter;
    ConditionList goalGetterCondition;
    EventGoalConditionList eventGoalConditions;
    // When set, the first object it returns stands in for the owner; when it returns nothing, so
    // does this getter.
    std::shared_ptr<GoalGetter> belongToSetter;

    // The full pipeline. Getters that ask each other (belongToSetter, a condition that asks a
    // getter) more than kMaxNesting deep are an authoring error (a loop).
    virtual GridObjectList getGoal(Entity* belongTo, EventData* eventData) const;
    // Appends this kind's selection to returnData; nothing-values are never appended.
    virtual void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const = 0;

    // Every getter's getGoal in list order, concatenated (an object found twice is listed twice);
    // a missing entry is skipped.
    static GridObjectList getGoalFromGoalGetters(const GoalGetterList& getters, Entity* belongTo,
                                                 EventData* eventData);

    static constexpr int kMaxNesting = 32;

    static void describe(ClassBuilder<GoalGetter>& c);

  protected:
    // Appends the object when it is something.
    static void add(GridObjectList& returnData, GridObject* object) {
        if (object) returnData.emplace_back(object);
    }
    // The record as the type the kind expects; any other record (or none) gives nothing and logs
    // "<name>    EventDataisNull".
    template <typename T>
    T* transClass(EventData* eventData) const {
        T* record = dynamic_cast<T*>(eventData);
        if (!record) warnWrongRecord();
        return record;
    }
    void warnWrongRecord() const;
    std::string nameForLog() const;

    // Counts the getters being evaluated; too deep is the loop error.
    class NestingGuard {
      public:
        explicit NestingGuard(const GoalGetter& getter);
        ~NestingGuard();
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;
    };
};

}  // namespace cg
