/*
 * Turns a pointer click into an immediate run of the callbacks; delayScends is not used.
 */
#include "abilities/listeners/authored_events_executor_click.h"

#include "platform/game_object.h"

namespace cg {

CG_DEFINE_CLASS(AuthoredEventsExecutor_Click)

void AuthoredEventsExecutor_Click::onPointerClick(const PointerEvent& /*event*/) {
    if (gameObject().activeInHierarchy()) invokeEvents();
}

}  // namespace cg
