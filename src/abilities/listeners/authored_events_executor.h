#pragma once
// AuthoredEventsExecutor: runs an authored callback list, at once (invokeEvents) or after
// delayScends seconds of game time (excute). Both are operations authored callbacks can bind;
// the kinds below call them on a click, when shown, on a battle's end or on an event.
#include "platform/behaviour.h"
#include "platform/callback_list.h"

namespace cg {

class AuthoredEventsExecutor : public Behaviour {
    CG_CLASS(AuthoredEventsExecutor, Behaviour)
  public:
    float delayScends = 0;
    CallbackList events;

    // Starts a task on this behaviour that waits delayScends seconds, then invokes `events`.
    void excute();
    // Invokes `events` now.
    void invokeEvents();

    static void describe(ClassBuilder<AuthoredEventsExecutor>& c);

  protected:
    // Waits `seconds`, then invokes `events` (a task of this behaviour).
    Task delayedEvents(double seconds);
};

}  // namespace cg
