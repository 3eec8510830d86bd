#pragma once
// Records of the events whose key says it all: a turn begins or ends, a battle starts, the first
// battle of a rogue run starts.
#include "events/event_data.h"

namespace cg {

class TurnBeginEvent : public EventData {
    CG_CLASS(TurnBeginEvent, EventData)
};

class TurnEndEvent : public EventData {
    CG_CLASS(TurnEndEvent, EventData)
};

class OnGameStartEvent : public EventData {
    CG_CLASS(OnGameStartEvent, EventData)
};

class OnBureauStartEvent : public EventData {
    CG_CLASS(OnBureauStartEvent, EventData)
};

}  // namespace cg
