#pragma once
// The search of the push effects: the air pieces (template "Air") in the unbroken run of pieces
// above (or below) a piece, and the push of goal pieces onto them.
#include "abilities/ability/effection.h"

namespace cg {

class NotFloor;

namespace air_push {

// Walking from `from` through the unbroken run of neighbours upwards (`up`) or downwards: the
// nearest air piece (`nearest`) or the farthest one; nothing when the run holds none.
NotFloor* findAir(const NotFloor& from, bool up, bool nearest);

// For each live goal piece with an air piece found: the goal's notified move onto the air's cell
// over the fill time (not waited for) and the air's destruction. After all goals, when the list
// was not empty, a wait of 1.1 x the fill time, so the moves of all goals overlap.
Task pushGoals(Effection::Goals goals, bool up, bool nearest);

}  // namespace air_push
}  // namespace cg
