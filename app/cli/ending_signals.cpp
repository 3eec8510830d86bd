/*
 * Keeps the number of a caught signal in one flag, which the handler sets and the command's own
 * loop polls.
 */
#include "ending_signals.h"

#include <csignal>
#include <initializer_list>

namespace cg::cli {

namespace {
// A later signal overwrites an earlier one.
volatile std::sig_atomic_t caught = 0;

extern "C" void rememberSignal(int signal) {
    caught = signal;
}
}  // namespace

void catchEndingSignals() {
    struct sigaction action {};
    action.sa_handler = rememberSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int s : {SIGHUP, SIGTERM, SIGINT}) sigaction(s, &action, nullptr);
}

int endingSignal() {
    return caught;
}

}  // namespace cg::cli
