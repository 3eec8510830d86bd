#pragma once
// ExchangeEvent: the player exchanged two pieces by hand. To may be nothing (a move onto an empty
// floor); the positions are the pieces' cells when the record is made (OriToPosition only when To
// exists).
#include "battle/events/record_refs.h"
#include "events/event_data.h"
#include "platform/vec.h"

namespace cg {

class ExchangeEvent : public EventData {
    CG_CLASS(ExchangeEvent, EventData)
  public:
    Weak<NotFloor> From;
    Weak<NotFloor> To;
    Vec2i OriFromPosition;
    Vec2i OriToPosition;

    static void describe(ClassBuilder<ExchangeEvent>& c);
};

}  // namespace cg
