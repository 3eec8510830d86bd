#pragma once
// Which record goes with which event key, and on which channel the key is raised: the battle's
// notifier (a task, awaited) or the scene controller's calculaters (a plain call). The group key
// OnLeaveBattleField has no record of its own and is never raised.
#include "events/event_enums.h"
#include "platform/class_info.h"

namespace cg {

enum class EventChannel { Notifier, Calculater, Group };

struct EventKeyRecord {
    EventEnums key;
    const ClassInfo* record;  // nullptr for the group key
    EventChannel channel;
};

// The entry of a key; an error for a number outside EventEnums.
const EventKeyRecord& eventKeyRecord(EventEnums key);

}  // namespace cg
