#pragma once
// Announcing on the battle's notifier. A notify runs on the application controller so that it
// outlives whoever asked for it (on the battle root when there is no application controller);
// without a notifier nothing is announced.
#include <memory>

#include "events/event_data.h"
#include "events/event_enums.h"
#include "platform/object.h"
#include "platform/task.h"

namespace cg {

class Behaviour;
class NotFloor;

struct BattleTasks {
    // The started notify, to be waited on (a finished handle when there is no notifier).
    static TaskHandle notify(EventEnums key, std::shared_ptr<EventData> record);
    // TouchEvent and then AfterTouchEvent with one record of `toucher1` touching `toucher2`
    // (type Other), each notified as above and waited for.
    static Task touch(Weak<NotFloor> toucher1, Weak<NotFloor> toucher2);
    // Starts a task on the application controller (else the battle root, else `fallback`).
    static TaskHandle startOnController(Task task, Behaviour& fallback, std::string name = {});
};

}  // namespace cg
