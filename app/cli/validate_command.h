#pragma once
// `cardgame validate [--content DIR]...`: checks authored content and lists every problem.
#include <CLI/CLI.hpp>

namespace cg::cli {

void addValidateCommand(CLI::App& app);

}  // namespace cg::cli
