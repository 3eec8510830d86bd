#pragma once
#include <CLI/CLI.hpp>

namespace cg::cli {

// `cardgame sim`: bots play battles of one map and report them as JSON lines.
void addSimCommand(CLI::App& app);

}  // namespace cg::cli
