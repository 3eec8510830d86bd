#pragma once
// Spreads a simulator run over several processes: the content is loaded once, then each child
// (a fork of this process) plays one contiguous share of the battles with its own data
// directory and writes their lines to a file; the parent prints all lines in battle order and
// the summary. Battles do not depend on the ones before them, so the lines are those one process
// prints.
#include <filesystem>
#include <iosfwd>

#include "game/battle_sim.h"

namespace cg {
class GameProcess;
}

namespace cg::cli {

// Plays options.runs battles over `jobs` processes (at least 2). `linesDir` takes the lines
// files; child i's data directory is `dataRoot`/job-<i>. Returns the summary; a child that
// failed is a GameError naming its battles, after the lines of the others were printed. A stop
// (options.stopRequested) ends each process after its battle in play; the summary then covers
// the battles played.
SimSummary playSimJobs(GameProcess& process, const SimOptions& options, int jobs,
                       const std::filesystem::path& linesDir, const std::filesystem::path& dataRoot,
                       std::ostream& out);

}  // namespace cg::cli
