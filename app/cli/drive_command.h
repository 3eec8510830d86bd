#pragma once
#include <CLI/CLI.hpp>

namespace cg::cli {

// `cardgame drive`: the JSON-lines automation protocol on standard input and output.
void addDriveCommand(CLI::App& app);

}  // namespace cg::cli
