#pragma once
// Effection: the base of every effect a configurable ability applies. Effects are data assets;
// an ability works on its own run-time copies, and each copy knows its ability.
//
// effct is the effect's work as a task, waited for by the ability; effect_NotIEnumerator is the
// synchronous form used inside calculate events (nothing unless a kind overrides it). belongTo
// is the entity on whose behalf the effect acts, goals the chosen targets, eventData the record
// of the event being handled (any of them may read as nothing by the time a task looks).
//
// Named fields: ability (private; the configurable ability that owns this copy).
#include <string_view>
#include <vector>

#include "core/registry/data_asset.h"
#include "events/event_data.h"
#include "platform/log.h"
#include "platform/task.h"

namespace cg {

class Ability;
class Entity;
class GridObject;

class Effection : public DataAsset {
    CG_CLASS(Effection, DataAsset)
  public:
    using Goals = std::vector<Weak<GridObject>>;

    // The ability that owns this copy (a TempCommonAbility), or nothing.
    Weak<Ability> ability;

    Ability* OwnerAbility() const;
    void setOwnerAbility(Ability* value);

    virtual Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) = 0;
    virtual void effect_NotIEnumerator(Entity* belongTo, const Goals& goals, EventData* eventData);

    // The record as the type T this effect expects, or nothing (a record of another type, or none)
    // with the warning "<effect name>    EventDataisNull".
    template <typename T>
    T* transClass(EventData* eventData) const {
        if (auto* record = dynamic_cast<T*>(eventData)) return record;
        warnEventDataIsNull(EffectName());
        return nullptr;
    }
    template <typename T>
    T* transClass(EventData& eventData) const {
        return transClass<T>(&eventData);
    }
    template <typename T>
    T* transClass(const Weak<EventData>& eventData) const {
        return transClass<T>(eventData.get());
    }

    // The name the warnings use: the asset's name, else its class name.
    std::string_view EffectName() const;
    // Logs "<name>    EventDataisNull" as a warning (shared with the conditions' own transClass).
    static void warnEventDataIsNull(std::string_view name);

    // The goals as weak references, dropping empty entries.
    static Goals toGoals(const std::vector<GridObject*>& goals);

    static void describe(ClassBuilder<Effection>& c);
};

}  // namespace cg
