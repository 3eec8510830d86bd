/*
 * Runs the authored callback list now or after a wait. Both ways end in invokeEvents, so the
 * derived listeners only choose when to start.
 */
#include "abilities/listeners/authored_events_executor.h"

namespace cg {

CG_DEFINE_CLASS(AuthoredEventsExecutor)

void AuthoredEventsExecutor::describe(ClassBuilder<AuthoredEventsExecutor>& c) {
    c.field("delayScends", &AuthoredEventsExecutor::delayScends)
        .field("events", &AuthoredEventsExecutor::events);
    c.operation("excute", &AuthoredEventsExecutor::excute)
        .operation("invokeEvents", &AuthoredEventsExecutor::invokeEvents);
}

void AuthoredEventsExecutor::excute() {
    startTask(delayedEvents(delayScends), "excute");
}

void AuthoredEventsExecutor::invokeEvents() {
    events.invoke();
}

// The list is read after the wait, so callbacks changed meanwhile count.
Task AuthoredEventsExecutor::delayedEvents(double seconds) {
    co_await waitSeconds(seconds);
    // The task ends with this behaviour, so `this` is alive here.
    invokeEvents();
}

}  // namespace cg
