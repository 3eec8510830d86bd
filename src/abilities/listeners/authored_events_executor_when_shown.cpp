/*
 * Starts the delayed callbacks at each enable, so delayScends still applies.
 */
#include "abilities/listeners/authored_events_executor_when_shown.h"

namespace cg {

CG_DEFINE_CLASS(AuthoredEventsExecutor_WhenShown)

void AuthoredEventsExecutor_WhenShown::onEnable() {
    excute();
}

}  // namespace cg
