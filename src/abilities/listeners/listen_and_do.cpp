#include "abilities/listeners/listen_and_do.h"

#include "battle/battle_field_controller.h"
#include "events/coroutine_notifier.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(ListenAndDo)

void ListenAndDo::describe(ClassBuilder<ListenAndDo>& c) {
    c.field("eventEnum", &ListenAndDo::eventEnum)
        .field("belongTo", &ListenAndDo::belongTo)
        .field("listenerOrder", &ListenAndDo::listenerOrder)
        .field("conditions", &ListenAndDo::conditions)
        .field("isAsyn", &ListenAndDo::isAsyn);
}

EventListener ListenAndDo::listener() {
    return EventListener::bind<&ListenAndDo::execute>(*this);
}

void ListenAndDo::start() {
    BattleFieldController* bc = BattleFieldController::BC();
    if (!bc) {
        log::warn("{}: ListenAndDo without a battle notifier", gameObject().name());
        return;
    }
    bc->GlobalGameEventsNotifier().addListener(eventEnum, listenerOrder, listener());
    registered_ = true;
}

void ListenAndDo::onDisable() {
    if (!registered_) return;
    registered_ = false;
    if (BattleFieldController* bc = BattleFieldController::BC())
        bc->GlobalGameEventsNotifier().removeListener(eventEnum, listenerOrder, listener());
}

Task ListenAndDo::execute(EventData& data) {
    // Runs on the application controller; this behaviour may be gone after the first wait.
    TaskHandle coro = startTask(executeCoro(data), "executeCoro");
    if (!isAsyn) co_await coro;
    co_await nextFrame();
}

Task ListenAndDo::executeCoro(EventData& data) {
    // A task of this behaviour: it ends with it. The record is read before the first wait only.
    if (!EventCondition::isAllOK(conditions, belongTo.get(), &data)) co_return;
    co_await waitSeconds(delayScends);
    invokeEvents();
}

}  // namespace cg
