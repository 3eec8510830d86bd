/*
 * Holds the one process-wide run state, which start empties and which collect and restore turn
 * into a record and back.
 */
#include "battle/run_state.h"

#include <vector>

#include "platform/error.h"

namespace cg {

RunState& RunState::current() {
    static RunState run;
    return run;
}

void RunState::start() {
    limitedDraws.clear();
    nextReadyNFEENames.clear();
}

Archive RunState::collect() const {
    Archive record;
    record.Add("limitedDraws", ArchiveValue(limitedDraws.collect()));
    std::vector<std::string> names(nextReadyNFEENames.begin(), nextReadyNFEENames.end());
    record.Add("nextReadyNFEENames", ArchiveValue(names));
    return record;
}

void RunState::restore(const Archive& record) {
    // Both parts are read into locals before either member changes, so a throw while reading
    // leaves the current state whole. A part read as nothing becomes empty.
    LimitedDraws draws;
    if (std::optional<Archive> counts = record.get<Archive>("limitedDraws")) draws.restore(*counts);
    std::vector<std::string> names =
        record.get<std::vector<std::string>>("nextReadyNFEENames").value_or(std::vector<std::string>{});
    limitedDraws = std::move(draws);
    nextReadyNFEENames.assign(names.begin(), names.end());
}

}  // namespace cg
