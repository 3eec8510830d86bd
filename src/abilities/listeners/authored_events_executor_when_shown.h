#pragma once
// AuthoredEventsExecutor_WhenShown: the delayed execute every time the behaviour is enabled.
#include "abilities/listeners/authored_events_executor.h"

namespace cg {

class AuthoredEventsExecutor_WhenShown : public AuthoredEventsExecutor {
    CG_CLASS(AuthoredEventsExecutor_WhenShown, AuthoredEventsExecutor)

  protected:
    void onEnable() override;
};

}  // namespace cg
