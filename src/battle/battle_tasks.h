#pragma once
// Announcing on the battle's notifier. A notify runs on the application controller so that it
// outlives whoever asked for it (on the battle root when there is no application controller);
// without a notifier nothing is announced.
#include <memory>

#include "events/event_data.h"
#include "events/event_enums.h"
#include "platform/task.h"

namespace cg {

class Behaviour;

struct BattleTasks {
    // The started notify, to be waited on (a finished handle when there is no notifier).
    static TaskHandle notify(EventEnums key, std::shared_ptr<EventData> record);
    // Starts a task on the application controller (else the battle root, else `fallback`).
    static TaskHandle startOnController(Task task, Behaviour& fallback, std::string name = {});
};

}  // namespace cg
