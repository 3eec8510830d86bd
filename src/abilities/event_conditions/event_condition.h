#pragma once
// EventCondition: judges an event record against the owner of the ability that asks (for
// example: is the moving piece the owner; did the owner's power go up). A list of them holds when
// every member holds.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/registry/data_asset.h"
#include "events/event_data.h"

namespace cg {

class EventCondition;
using EventConditionList = std::vector<std::shared_ptr<EventCondition>>;

class EventCondition : public DataAsset {
    CG_CLASS(EventCondition, DataAsset)
  public:
    // `belongTo` is the owner of the asking ability; `eventData` may be nothing.
    virtual bool isOk(Entity* belongTo, EventData* eventData) const = 0;
    // When the condition holds exactly when that subject of the record is the owner (and both
    // live), the subject: a record whose subject is another piece can be passed over unasked.
    virtual std::optional<EventSubject> ownerSubject() const { return std::nullopt; }

    // True when every condition gives true, in list order, stopping at the first false; an empty
    // list gives true. A missing entry is an authoring error: the warning "<owner> condition==null "
    // is logged and a GameError raised.
    static bool isAllOK(const EventConditionList& conditions, Entity* belongTo, EventData* eventData);

    // The record as the type the condition expects; a record of another type (or none) gives
    // nothing and logs "<name>    EventDataisNull".
    template <typename T>
    T* transClass(EventData* eventData) const {
        T* record = dynamic_cast<T*>(eventData);
        if (!record) warnWrongRecord();
        return record;
    }

    // The asset's name, or its class name for one made in code.
    std::string nameForLog() const;
    // Logs "<name>    EventDataisNull" as a warning.
    void warnWrongRecord() const;

    static void describe(ClassBuilder<EventCondition>&) {}
};

// Whether a reference names the very object `owner`, both alive. Objects are compared by their
// instance id, so the referenced class may be one this layer only declares.
template <typename T>
bool isSameObject(const Weak<T>& reference, const Entity* owner) {
    if (!owner || !reference.get()) return false;
    return reference.targetId() == owner->instanceId();
}

}  // namespace cg
