#pragma once
// CoroutineNotifier: the ordered, awaitable event notifier of a battle. Listeners register under
// an event key with an integer order; a notify runs them one after another in ascending order
// (equal orders in registration order) and waits for each listener's task before the next. A
// listener that fails (throws, or its task ends by an error) is logged as an error naming the
// event, the listener's ability and that ability's owner, and the next listener goes on.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/event_enums.h"
#include "events/event_listener.h"
#include "platform/task.h"

namespace cg {

class CoroutineNotifier {
  public:
    using OrderMap = std::map<int, std::vector<EventListener>>;

    // A group key registers and removes under each of its member keys instead of itself.
    void addListener(EventEnums key, int order, EventListener call);
    void removeListener(EventEnums key, int order, const EventListener& call);

    // The task that runs the listeners of `key` with `eventData`. The record is shared by every
    // listener in turn (a listener may change it); the caller keeps its own reference to read it
    // back. The task runs on whoever starts it; listener tasks run on the application controller.
    Task notify(EventEnums key, std::shared_ptr<EventData> eventData);

    const OrderMap* getEventListeners(EventEnums key) const;
    // Whether a notify of the key would visit anyone (lists emptied by removals count as none).
    bool hasListeners(EventEnums key) const;
    const std::vector<EventListener>* getEventListeners(EventEnums key, int order) const;
    static const std::map<EventEnums, std::vector<EventEnums>>& EventEnumGroup();

    // "the OnPutCard listener Attack of Knight_3": the event, the listener's ability (its template
    // name, else its scene object's) and the ability's owner.
    static std::string describeListener(EventEnums key, const EventListener& listener);

  private:
    using Table = std::map<EventEnums, OrderMap>;
    static void removeFrom(Table& table, EventEnums key, int order, const EventListener& call);
    // Shared with running notifies, so a notify outliving its notifier never touches freed memory.
    std::shared_ptr<Table> listenersMap = std::make_shared<Table>();
};

}  // namespace cg
