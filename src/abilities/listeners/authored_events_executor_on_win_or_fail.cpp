/*
 * Starts the delayed callbacks when a battle ends with a result that the authored winOrFail
 * setting accepts.
 */
#include "abilities/listeners/authored_events_executor_on_win_or_fail.h"

namespace cg {

CG_DEFINE_CLASS(AuthoredEventsExecutor_OnWinOrFail)

void AuthoredEventsExecutor_OnWinOrFail::describe(ClassBuilder<AuthoredEventsExecutor_OnWinOrFail>& c) {
    c.field("winOrFail", &AuthoredEventsExecutor_OnWinOrFail::winOrFail);
    c.operation("OnWin", &AuthoredEventsExecutor_OnWinOrFail::OnWin)
        .operation("OnFail", &AuthoredEventsExecutor_OnWinOrFail::OnFail);
}

// The default, WinOrFail, accepts both results; with Fail this does nothing and only OnFail starts
// the wait.
void AuthoredEventsExecutor_OnWinOrFail::OnWin() {
    if (winOrFail == WinOrFailEnum::WinOrFail || winOrFail == WinOrFailEnum::Win) excute();
}

void AuthoredEventsExecutor_OnWinOrFail::OnFail() {
    if (winOrFail == WinOrFailEnum::WinOrFail || winOrFail == WinOrFailEnum::Fail) excute();
}

}  // namespace cg
