#pragma once
// RunState: what a run carries from one of its battles to the next apart from the player's deck
// and profile: the draws left of the limited creation-list entries and the pieces queued to enter
// next. It starts afresh with each new run, so a battle's course depends only on its seed, its
// content and its run; a run's snapshot keeps it (collect / restore).
#include <deque>
#include <string>

#include "battle/waves/limited_draws.h"
#include "core/archive/archive.h"

namespace cg {

class RunState {
  public:
    // The run being played.
    static RunState& current();

    // A new run: nothing drawn, nothing queued.
    void start();

    LimitedDraws limitedDraws;
    std::deque<std::string> nextReadyNFEENames;

    // {"limitedDraws": {...}, "nextReadyNFEENames": ["name", ...]}
    Archive collect() const;
    // Replaces the state with a record of collect. A malformed record is a GameError naming what
    // is wrong, and the state stays as it was.
    void restore(const Archive& record);
};

}  // namespace cg
