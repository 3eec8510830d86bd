#pragma once
// `cardgame save show FILE` and `cardgame save pack TEXTFILE OUT`. A failing command ends the
// program with exit code 1 (it throws CLI::RuntimeError, which CLI11_PARSE turns into the code).
#include <CLI/CLI.hpp>

namespace cg {

void addSaveCommand(CLI::App& app);

}  // namespace cg
