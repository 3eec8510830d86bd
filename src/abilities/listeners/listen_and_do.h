#pragma once
// ListenAndDo: runs `events` when the battle announces `eventEnum` and the event conditions hold
// for belongTo, after delayScends seconds. It registers on its first frame under listenerOrder and
// unregisters when disabled (it does not register again when enabled anew). The notifier waits
// for the delayed callbacks unless isAsyn; either way it goes on after at least one frame.
#include "abilities/event_conditions/event_condition.h"
#include "abilities/listeners/authored_events_executor.h"
#include "battle/grid_object.h"
#include "events/event_enums.h"
#include "events/event_listener.h"

namespace cg {

class ListenAndDo : public AuthoredEventsExecutor {
    CG_CLASS(ListenAndDo, AuthoredEventsExecutor)
  public:
    EventEnums eventEnum = EventEnums::TurnEndEvent;
    Weak<GridObject> belongTo;
    int listenerOrder = 0;
    EventConditionList conditions;
    bool isAsyn = false;

    // The notifier's callback: executeCoro on this behaviour, waited for unless isAsyn, then one frame.
    Task execute(EventData& data);
    // Nothing when the conditions fail; else waits delayScends seconds and invokes `events`.
    Task executeCoro(EventData& data);

    bool IsRegistered() const { return registered_; }

    static void describe(ClassBuilder<ListenAndDo>& c);

  protected:
    void start() override;
    void onDisable() override;

  private:
    EventListener listener();
    bool registered_ = false;
};

}  // namespace cg
