#pragma once
// The signals that ask a long-running command to end (SIGHUP, SIGTERM, SIGINT), caught so that
// the command ends by its own road: the terminal given back, scratch files removed. The command
// polls endingSignal() at its safe points and then exits with 128 + the signal.
namespace cg::cli {

// Installs the handlers (without restart, so a blocking wait returns at once). Call before
// anything that installs its own (ncurses leaves caught signals alone).
void catchEndingSignals();
// The signal caught, 0 while none was.
int endingSignal();

}  // namespace cg::cli
