#pragma once
// FillCardSlotEvent: the hand's empty slots were refilled; FilledCardGrids are the slots that got a card.
#include <vector>

#include "battle/events/record_refs.h"
#include "events/event_data.h"

namespace cg {

class FillCardSlotEvent : public EventData {
    CG_CLASS(FillCardSlotEvent, EventData)
  public:
    std::vector<Weak<CardGrid>> FilledCardGrids;
};

}  // namespace cg
