#pragma once
// EventData: the base of every event record announced on the notifier. The records themselves
// (what happened, and which fields listeners may change) are defined with the events' raisers.
#include <string_view>

namespace cg {

class EventData {
  public:
    virtual ~EventData() = default;
    virtual std::string_view recordName() const { return "EventData"; }
};

}  // namespace cg
