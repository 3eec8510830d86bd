#pragma once
// AuthoredEventsExecutor_Delay: the delayed execute, either each time the behaviour is enabled
// (isOnShowOrFirstFrame true) or once on its first frame (false).
#include "abilities/listeners/authored_events_executor.h"

namespace cg {

class AuthoredEventsExecutor_Delay : public AuthoredEventsExecutor {
    CG_CLASS(AuthoredEventsExecutor_Delay, AuthoredEventsExecutor)
  public:
    bool isOnShowOrFirstFrame = false;

    static void describe(ClassBuilder<AuthoredEventsExecutor_Delay>& c);

  protected:
    void onEnable() override;
    void start() override;
};

}  // namespace cg
