/*
 * Stores listeners by event and order, and runs them one at a time, waiting for each returned task
 * before calling the next. Group events are expanded to their members when a listener is added or
 * removed, whereas notify and the lookups take the key as given. A notify walks its own snapshot,
 * so listeners may change the table while it is suspended.
 */
#include "events/coroutine_notifier.h"

#include <algorithm>

#include "core/entity.h"
#include "core/entity_attachment.h"
#include "events/game_controller.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg {

const std::map<EventEnums, std::vector<EventEnums>>& CoroutineNotifier::EventEnumGroup() {
    static const std::map<EventEnums, std::vector<EventEnums>> groups{
        {EventEnums::OnLeaveBattleField, {EventEnums::OnDead, EventEnums::OnBackToStageDeck}},
    };
    return groups;
}

void CoroutineNotifier::addListener(EventEnums key, int order, EventListener call) {
    const auto& groups = EventEnumGroup();
    if (auto g = groups.find(key); g != groups.end()) {
        // A listener for OnLeaveBattleField is stored under both OnDead and OnBackToStageDeck, and
        // nothing is stored under the group key itself.
        for (EventEnums member : g->second) addListener(member, order, call);
        return;
    }
    // std::map keeps each key's orders ascending, as the notify walk needs.
    (*listenersMap)[key][order].push_back(std::move(call));
}

void CoroutineNotifier::removeListener(EventEnums key, int order, const EventListener& call) {
    const auto& groups = EventEnumGroup();
    if (auto g = groups.find(key); g != groups.end()) {
        // Must cover the same members as addListener did, or the listener would still run for the
        // ones left out.
        for (EventEnums member : g->second) removeFrom(*listenersMap, member, order, call);
        return;
    }
    removeFrom(*listenersMap, key, order, call);
}

void CoroutineNotifier::removeFrom(Table& table, EventEnums key, int order, const EventListener& call) {
    auto k = table.find(key);
    if (k == table.end()) return;
    auto o = k->second.find(order);
    if (o == k->second.end()) return;
    auto& list = o->second;
    // Erases the first equal listener only, so one added twice needs two removals. An emptied list
    // stays in the table.
    if (auto it = std::find(list.begin(), list.end(), call); it != list.end()) list.erase(it);
}

Task CoroutineNotifier::notify(EventEnums key, std::shared_ptr<EventData> eventData) {
    // This copy of the pointer keeps the table alive across the waits below, even if the notifier
    // lets go of it.
    std::shared_ptr<Table> table = listenersMap;
    auto k = table->find(key);
    if (k == table->end()) co_return;
    // Listeners added or removed from here on do not change what this notify visits.
    std::vector<std::pair<int, EventListener>> snapshot;
    // The order is stored with each listener because removeFrom needs it to find the right list.
    // Equal orders keep the sequence in which they were added.
    for (const auto& [order, list] : k->second)
        for (const EventListener& listener : list) snapshot.emplace_back(order, listener);

    for (const auto& [order, listener] : snapshot) {
        // Asked at each listener's turn, not when the snapshot is taken, because a target may die
        // while an earlier task runs. The removal changes the table, not the list being walked.
        if (listener.isTargetDead()) {
            removeFrom(*table, key, order, listener);
            continue;
        }
        // A failing listener (an authoring error, most often) is logged and the next one goes on.
        Task task;
        try {
            // All listeners receive the same EventData object, which must not be null once the
            // event has listeners.
            task = listener(*eventData);
        } catch (const std::exception& e) {
            log::error("{}: {}", describeListener(key, listener), e.what());
            continue;
        }
        // An empty task means there is nothing to wait for.
        if (!task) continue;
        GameController* gc = GameController::GC();
        // Thrown outside the try block, so a missing controller ends the whole notify instead of
        // skipping one listener.
        if (!gc) throw GameError("no GameController to run a listener task on");
        TaskHandle running = gc->startTask(std::move(task), "notify");
        // Holds back later listeners until this task ends: one at order 2 starts after the task of
        // one at order 1.
        co_await running;
        if (running.failed())
            log::error("{}: its task failed (the error above); the next listener goes on",
                       describeListener(key, listener));
    }
}

std::string CoroutineNotifier::describeListener(EventEnums key, const EventListener& listener) {
    std::string event(enumName(key));
    Behaviour* target = listener.target();
    if (!target) return "a listener of " + event;
    auto* attachment = dynamic_cast<EntityAttachment*>(target);
    // An attachment without a prefab name, or a target that is no attachment, is named by its
    // scene object.
    std::string what = attachment && !attachment->PrefabName().empty() ? attachment->PrefabName()
                                                                       : target->gameObject().name();
    Entity* owner = attachment ? attachment->BelongTo() : nullptr;
    std::string of = owner ? " of " + owner->gameObject().name() : std::string();
    return "the " + event + " listener " + what + of;
}

const CoroutineNotifier::OrderMap* CoroutineNotifier::getEventListeners(EventEnums key) const {
    auto k = listenersMap->find(key);
    // The pointer leads into the live table, so later additions and removals show through it.
    return k == listenersMap->end() ? nullptr : &k->second;
}

bool CoroutineNotifier::hasListeners(EventEnums key) const {
    const OrderMap* orders = getEventListeners(key);
    // Looks inside the lists, since an order whose listeners were all removed still has its empty
    // list.
    return orders &&
           std::any_of(orders->begin(), orders->end(), [](const auto& o) { return !o.second.empty(); });
}

const std::vector<EventListener>* CoroutineNotifier::getEventListeners(EventEnums key, int order) const {
    const OrderMap* orders = getEventListeners(key);
    if (!orders) return nullptr;
    auto o = orders->find(order);
    return o == orders->end() ? nullptr : &o->second;
}

}  // namespace cg
