/*
 * Links the listeners below an object to one decider and passes a notification down as a message.
 */
#include "abilities/listeners/my_decider.h"

#include "abilities/listeners/my_listener.h"
#include "platform/game_object.h"

namespace cg {

CG_DEFINE_CLASS(MyDecider)

void MyDecider::describe(ClassBuilder<MyDecider>& c) {
    c.operation("notify", &MyDecider::notify);
}

// Replaces a decider the listener already had.
void MyDecider::awake() {
    for (MyListener* listener : gameObject().getBehavioursInChildren<MyListener>(true))
        listener->decider = this;
}

void MyDecider::notify() {
    gameObject().broadcast("executor");
}

}  // namespace cg
