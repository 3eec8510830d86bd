#pragma once
// WaveEvent: the wave order changed. It is no notifier event: the battle root sends the message
// "OnWaveChange" with this record to every behaviour under it.
#include "events/event_data.h"

namespace cg {

class WaveEvent : public EventData {
    CG_CLASS(WaveEvent, EventData)
  public:
    int OriWaveOrder = 0;
    int CurrrentWaveOrder = 0;

    static void describe(ClassBuilder<WaveEvent>& c) {
        c.field("OriWaveOrder", &WaveEvent::OriWaveOrder)
            .field("CurrrentWaveOrder", &WaveEvent::CurrrentWaveOrder);
    }
};

}  // namespace cg
