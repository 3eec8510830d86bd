/*
 * Holds the shared parts of the conditions: the walk over a list, which asks each condition in
 * turn, and the naming and warning that transClass relies on when a record has the wrong type.
 */
#include "abilities/event_conditions/event_condition.h"

#include "abilities/ability/ability.h"
#include "abilities/ability/effection.h"
#include "platform/error.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(EventCondition)

std::string EventCondition::nameForLog() const {
    return prefabName.empty() ? std::string(className()) : prefabName;
}

void EventCondition::warnWrongRecord() const {
    Effection::warnEventDataIsNull(nameForLog());
}

bool EventCondition::isAllOK(const EventConditionList& conditions, Entity* belongTo, EventData* eventData) {
    for (const auto& condition : conditions) {
        // Checked only when the walk reaches the entry, so a missing one behind a condition that
        // gives false goes unreported for that event.
        if (!condition) {
            // The owner's name is only for the message and stays empty when there is no owner or
            // it has no game object.
            const std::string owner =
                belongTo && belongTo->hasGameObject() ? belongTo->gameObject().name() : std::string();
            log::warn("{} condition==null ", owner);
            throw GameError(owner + " condition==null ");
        }
        if (!condition->isOk(belongTo, eventData)) return false;
    }
    return true;
}

}  // namespace cg
