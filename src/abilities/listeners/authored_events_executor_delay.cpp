/*
 * Starts the delayed callbacks from one of two lifecycle hooks.
 */
#include "abilities/listeners/authored_events_executor_delay.h"

namespace cg {

CG_DEFINE_CLASS(AuthoredEventsExecutor_Delay)

void AuthoredEventsExecutor_Delay::describe(ClassBuilder<AuthoredEventsExecutor_Delay>& c) {
    c.field("isOnShowOrFirstFrame", &AuthoredEventsExecutor_Delay::isOnShowOrFirstFrame);
}

void AuthoredEventsExecutor_Delay::onEnable() {
    if (isOnShowOrFirstFrame) excute();
}

// The flag is tested the opposite way in onEnable, so a single enable never starts both.
void AuthoredEventsExecutor_Delay::start() {
    if (!isOnShowOrFirstFrame) excute();
}

}  // namespace cg
