#pragma once
// TempCommonAbility: the configurable ability. Content fills in one event key, event conditions,
// goal getters, filters, conditions and a list of effects; the ability runs them in a fixed order.
//
// Registration, when created: under a calculate key (SetAttackGoalEventEvent,
// CalculateMoveEnergyCost, CalculatePutEnergyCost, CalculatePowerChange) `calculate` goes on the
// scene controller's calculaters, under any other key `invoke` on the battle's notifier, both with
// ResultEventListenerOrder; then currentCountDown = countDown. The base removes the registration
// again in beforeDestroyThis.
//
// One qualifying event, in order (beforeEffect): the conditions (inverted by isConditionSetNot),
// the field value strategies written into this ability's fields, the count-down, the goals (the
// owner first with isAddBelongTo, then every goal getter, the filters, the conditions, one drawn
// at random with isRandomChoose1InGoals), and the decision: act when there are goals or when
// isDontEffectIfZoreGoal is false, else show hintPlayerContentWhenNotEffect to the player.
// Acting (effect) writes the effect field strategies ("index#field") into the effect copies, waits
// for every effect (and one drawn from effectionProbabilityMap) on behalf of the acting owner (the
// halo's owner when a buff granted this ability), then afterEffect: the fly item, the floating
// text, the sound, the copy of playOnEffect, the owner's use, UseTimes += addUseTimesPerUse and
// the owner's destruction with isDestroyBelongToOnUse. A calculate key runs the synchronous forms
// of the effects instead (calculate), without the effect field strategies and the weighted list.
//
// Saved: the public fields below and, for this class itself, its private ones
// (isDontEffectIfZoreGoal, hintPlayerContentWhenNotEffect, effectionProbabilityMap), so a restored
// ability resumes its count-down.
#include <memory>
#include <string>
#include <vector>

#include "abilities/ability/ability.h"
#include "abilities/ability/effection.h"
#include "abilities/conditions/condition.h"
#include "abilities/event_conditions/event_condition.h"
#include "abilities/filters/filter.h"
#include "abilities/goals/goal_getter.h"
#include "abilities/values/get_value_strategy.h"
#include "core/entry.h"
#include "core/hash_map.h"
#include "core/lists/entry_record.h"
#include "core/lists/hash_map_kind.h"
#include "core/lists/list_kinds.h"
#include "platform/media_refs.h"
#include "platform/sound_player.h"

namespace cg {

class TempCommonAbility : public Ability {
    CG_CLASS(TempCommonAbility, Ability)
  public:
    using StrategyEntries = std::vector<Entry<std::string, Weak<GetValueStrategy>>>;
    using EffectionList = std::vector<std::shared_ptr<Effection>>;

    EventEnums eventEnum = EventEnums::TurnEndEvent;
    // Copied (and so played) after the ability acted, unless it sits on this ability's own object.
    Weak<SoundPlayer> playOnEffect;
    // Field name -> strategy: before each action, this ability's field is set to the value.
    StrategyEntries fieldValueStrategies;
    // "index#field" -> strategy: before each effect run, that field of effect copy `index`.
    StrategyEntries effectionFieldValueStrategies;
    EventConditionList conditions;
    bool isConditionSetNot = false;
    FilterList goalFilters;
    bool isAddBelongTo = false;
    GoalGetterList abilityGoalGetters;
    ConditionList filtGoalConditions;
    bool isRandomChoose1InGoals = false;
    // The effects, run in order; from the first frame on, this ability's own copies.
    EffectionList effections;
    bool isBelongToUse = false;
    bool isDestroyBelongToOnUse = false;
    SoundRef sound;
    int countDown = 1;
    int currentCountDown = 1;
    // Carried, read by nothing.
    HashMap<std::string, std::string> publicData;

    bool IsDontEffectIfZoreGoal() const { return isDontEffectIfZoreGoal; }
    void setIsDontEffectIfZoreGoal(bool value) { isDontEffectIfZoreGoal = value; }
    const std::string& HintPlayerContentWhenNotEffect() const { return hintPlayerContentWhenNotEffect; }
    void setHintPlayerContentWhenNotEffect(std::string value) {
        hintPlayerContentWhenNotEffect = std::move(value);
    }
    const std::shared_ptr<PersistentEffectionProbabilityMap>& EffectionProbabilityMap() const {
        return effectionProbabilityMap;
    }
    void setEffectionProbabilityMap(std::shared_ptr<PersistentEffectionProbabilityMap> value) {
        effectionProbabilityMap = std::move(value);
    }

    // Whether the key is one of the synchronous calculate keys.
    static bool isCalculateKey(EventEnums key);

    // Goals = a new list; when beforeEffect says go, the action task, else nothing.
    Task invokeAbility(EventData& data) override;
    // The action; the variant overrides it. `goals` and `eventData` may read as nothing later.
    virtual Task effect(GridObjectList goals, Weak<EventData> eventData);
    // The synchronous form for calculate keys.
    void calculate(EventData& data);
    // Whom calculate answers for: with a first condition that holds only for one subject of the
    // record being the owner (and not inverted), that subject and owner.
    static CalculaterScope calculaterScope(const Behaviour& self);

    // The steps before acting, in order; true when the ability acts (goals then holds the goals).
    bool beforeEffect(EventData* data, GridObjectList& goals);
    // What follows an action: presentation, use accounting, the owner's destruction.
    void afterEffect();

    static void describe(ClassBuilder<TempCommonAbility>& c);
    // The authoring checks of content: a key the ability can receive, strategies naming fields
    // that exist (see FieldReport).
    static void checkAuthored(const TempCommonAbility& self, FieldReport& report);

  protected:
    void awake() override;
    // Ability's first frame, then this ability's own effect copies and one run of the field
    // value strategies.
    void start() override;

    // The field value strategies written into this ability's fields (a missing field or a value
    // of the wrong type is an authoring error).
    void applyFieldValueStrategies();
    // The effect field strategies written into this ability's effect copies.
    void applyEffectionFieldValueStrategies();
    // Replaces every effect by a fresh copy that knows this ability, once (before the first frame
    // too, when an event comes first: the stored effects are never changed).
    void makeOwnEffectCopies();

  private:
    bool isDontEffectIfZoreGoal = true;
    std::string hintPlayerContentWhenNotEffect;
    std::shared_ptr<PersistentEffectionProbabilityMap> effectionProbabilityMap;
    bool ownEffectCopies_ = false;
};

}  // namespace cg
