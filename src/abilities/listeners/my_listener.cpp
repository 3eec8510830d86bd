/*
 * Passes a notification to the linked decider and then runs the listener's own callbacks.
 */
#include "abilities/listeners/my_listener.h"

#include "abilities/listeners/my_decider.h"

namespace cg {

CG_DEFINE_CLASS(MyListener)

void MyListener::describe(ClassBuilder<MyListener>& c) {
    c.field("willNotify", &MyListener::willNotify).field("decider", &MyListener::decider);
    c.operation("notifyDecider", &MyListener::notifyDecider);
}

void MyListener::notifyDecider() {
    // The decider is optional; willNotify runs either way, after it.
    if (MyDecider* d = decider.get()) d->notify();
    willNotify.invoke();
}

}  // namespace cg
