#pragma once
// NotFloorFly: a piece flying from `from` in Direction, raised as OnNotFloorFlyTouch when it
// touches pieces. NowIntPosition starts at `from` and is advanced by the flight; the pieces touched
// on the way are collected in FlyToucheders.
#include <vector>

#include "battle/events/record_refs.h"
#include "core/enums/directions.h"
#include "events/event_data.h"
#include "platform/vec.h"

namespace cg {

class NotFloorFly : public EventData {
    CG_CLASS(NotFloorFly, EventData)
  public:
    Weak<NotFloor> Who;
    Vec2i from;
    Directions Direction = Directions::Up;
    Vec2i NowIntPosition;
    std::vector<Weak<NotFloor>> FlyToucheders;

    NotFloorFly() = default;
    NotFloorFly(Weak<NotFloor> flyer, Vec2i start, Directions direction)
        : Who(std::move(flyer)), from(start), Direction(direction), NowIntPosition(start) {}

    static void describe(ClassBuilder<NotFloorFly>& c);
};

}  // namespace cg
