#pragma once
// PutEvent_PutOnWhat_TagsHave: the piece the card was put on exists and carries `tag`.
#include "abilities/event_conditions/event_condition.h"
#include "core/enums/not_floor_tags.h"

namespace cg {

class PutEvent_PutOnWhat_TagsHave : public EventCondition {
    CG_CLASS(PutEvent_PutOnWhat_TagsHave, EventCondition)
  public:
    NotFloorTags tag = NotFloorTags::Role;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<PutEvent_PutOnWhat_TagsHave>& c);
};

}  // namespace cg
