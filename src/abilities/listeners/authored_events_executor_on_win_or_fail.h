#pragma once
// AuthoredEventsExecutor_OnWinOrFail: the delayed execute on the battle's end: on the message
// "OnWin" for WinOrFail and Win, on "OnFail" for WinOrFail and Fail (the turn cycle sends both to
// everything under the battle root).
#include "abilities/listeners/authored_events_executor.h"
#include "core/enums/win_or_fail_enum.h"

namespace cg {

class AuthoredEventsExecutor_OnWinOrFail : public AuthoredEventsExecutor {
    CG_CLASS(AuthoredEventsExecutor_OnWinOrFail, AuthoredEventsExecutor)
  public:
    WinOrFailEnum winOrFail = WinOrFailEnum::WinOrFail;

    void OnWin();
    void OnFail();

    static void describe(ClassBuilder<AuthoredEventsExecutor_OnWinOrFail>& c);
};

}  // namespace cg
