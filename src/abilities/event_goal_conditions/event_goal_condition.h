#pragma once
// EventGoalCondition: judges candidate grid objects against the owner of the asking ability and
// the event record. isSetNOT inverts the verdict; a list applies its members in order.
#include <memory>
#include <vector>

#include "battle/grid_object.h"
#include "core/registry/data_asset.h"
#include "events/event_data.h"

namespace cg {

class EventGoalCondition;
using EventGoalConditionList = std::vector<std::shared_ptr<EventGoalCondition>>;
using GridObjectList = std::vector<Weak<GridObject>>;

class EventGoalCondition : public DataAsset {
    CG_CLASS(EventGoalCondition, DataAsset)
  public:
    bool isSetNOT = false;

    // The elements whose isLegal differs from isSetNOT, in input order.
    virtual GridObjectList filt(const GridObjectList& list, Entity* belongTo, EventData* eventData) const;
    virtual bool isLegal(GridObject* estimateGoal, Entity* belongTo, EventData* eventData) const = 0;

    // Each member thins the result of the previous one, starting from a copy; a missing entry is
    // skipped.
    static GridObjectList filt(const EventGoalConditionList& conditions, const GridObjectList& list,
                               Entity* belongTo, EventData* eventData);

    static void describe(ClassBuilder<EventGoalCondition>& c);
};

}  // namespace cg
