#pragma once
// Records of falling pieces. NatureDownPassEvent: a falling (or flying) piece passed through
// another (OnNatureDownPass). NatureDownEvent describes a whole fall; no key is raised with it.
#include <vector>

#include "battle/events/record_refs.h"
#include "events/event_data.h"
#include "platform/vec.h"

namespace cg {

class NatureDownPassEvent : public EventData {
    CG_CLASS(NatureDownPassEvent, EventData)
  public:
    Weak<NotFloor> Who;
    Weak<NotFloor> PassWho;

    static void describe(ClassBuilder<NatureDownPassEvent>& c);
};

class NatureDownEvent : public EventData {
    CG_CLASS(NatureDownEvent, EventData)
  public:
    Weak<NotFloor> Who;
    Vec2i From;
    Vec2i To;
    std::vector<Weak<NotFloor>> PassNotFloors;

    static void describe(ClassBuilder<NatureDownEvent>& c);
};

}  // namespace cg
