#pragma once
// GridMoveEvent: a piece moves from one cell to another. Announced as BeforeGridMove, then the
// move, then OnGridMove with the same record.
#include "battle/events/record_refs.h"
#include "events/event_data.h"
#include "platform/vec.h"

namespace cg {

class GridMoveEvent : public EventData {
    CG_CLASS(GridMoveEvent, EventData)
  public:
    Weak<NotFloor> WhoMove;
    Vec2i From;
    Vec2i To;

    static void describe(ClassBuilder<GridMoveEvent>& c);
};

}  // namespace cg
