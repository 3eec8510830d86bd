#pragma once
// PlayerHealthChangeEvent: the player's health changed by Delta (after the shield took its part).
#include "events/event_data.h"

namespace cg {

class PlayerHealthChangeEvent : public EventData {
    CG_CLASS(PlayerHealthChangeEvent, EventData)
  public:
    int Delta = 0;

    static void describe(ClassBuilder<PlayerHealthChangeEvent>& c) {
        c.field("Delta", &PlayerHealthChangeEvent::Delta);
    }
};

}  // namespace cg
