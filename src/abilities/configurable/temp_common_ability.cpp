/*
 * Runs an ability put together from data: on its event it checks conditions, counts down, collects
 * goals and applies its effects to them. awake chooses between two routes: ordinary events go
 * through invokeAbility and the awaited effect, calculate events through the synchronous
 * calculate. Both pass the same gate, beforeEffect, and end in afterEffect, which shows the result
 * and counts the use. Effects are cloned once per ability before their fields are written, and
 * since an effect can destroy the ability, both routes check that it still exists before
 * finishing.
 */
#include "abilities/configurable/temp_common_ability.h"

#include "abilities/configurable/ability_presentation.h"
#include "abilities/configurable/effection_field_key.h"
#include "battle/battle_tasks.h"
#include "battle/events/event_key_records.h"
#include "battle/display/player_hinter.h"
#include "battle/grid_object.h"
#include "core/archive/archive.h"
#include "core/archive/base_archive.h"
#include "core/authored_limits.h"
#include "core/battle_random.h"
#include "events/game_controller.h"
#include "platform/content_reader.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(TempCommonAbility)

void TempCommonAbility::describe(ClassBuilder<TempCommonAbility>& c) {
    using T = TempCommonAbility;
    c.field("eventEnum", &T::eventEnum)
        .field("playOnEffect", &T::playOnEffect)
        .field("fieldValueStrategies", &T::fieldValueStrategies)
        .field("effectionFieldValueStrategies", &T::effectionFieldValueStrategies)
        .field("conditions", &T::conditions)
        .field("isConditionSetNot", &T::isConditionSetNot)
        .field("goalFilters", &T::goalFilters)
        .field("isAddBelongTo", &T::isAddBelongTo)
        .field("abilityGoalGetters", &T::abilityGoalGetters)
        .field("filtGoalConditions", &T::filtGoalConditions)
        .field("isRandomChoose1InGoals", &T::isRandomChoose1InGoals)
        .field("effections", &T::effections)
        .privateField("effectionProbabilityMap", &T::effectionProbabilityMap)
        .field("isBelongToUse", &T::isBelongToUse)
        .field("isDestroyBelongToOnUse", &T::isDestroyBelongToOnUse)
        .field("sound", &T::sound)
        .field("countDown", &T::countDown)
        .range(1, authored::kMaxAmount)
        .privateField("isDontEffectIfZoreGoal", &T::isDontEffectIfZoreGoal)
        .privateField("hintPlayerContentWhenNotEffect", &T::hintPlayerContentWhenNotEffect)
        .field("currentCountDown", &T::currentCountDown)
        .field("publicData", &T::publicData)
        .check(&T::checkAuthored);
    c.property("IsDontEffectIfZoreGoal", &T::IsDontEffectIfZoreGoal, &T::setIsDontEffectIfZoreGoal)
        .property("HintPlayerContentWhenNotEffect", &T::HintPlayerContentWhenNotEffect,
                  &T::setHintPlayerContentWhenNotEffect);
}

void TempCommonAbility::checkAuthored(const TempCommonAbility& self, FieldReport& report) {
    // Under a key raised only on the calculaters (or never), a notifier listener waits for ever.
    const EventChannel channel = eventKeyRecord(self.eventEnum).channel;
    if (!isCalculateKey(self.eventEnum) && channel != EventChannel::Notifier)
        report.fieldProblem("eventEnum", std::string(enumName(self.eventEnum)) +
                                             (channel == EventChannel::Group
                                                  ? " is never raised: the ability would never act"
                                                  : " is raised only to calculaters: the ability would never act"));
    // Strategy keys are plain text, so a misspelt field name would otherwise show up just when the
    // strategy runs.
    for (std::size_t i = 0; i < self.fieldValueStrategies.size(); ++i) {
        const std::string& name = self.fieldValueStrategies[i].key();
        if (!self.classInfo().findField(name))
            report.fieldProblem(indexedSegment("fieldValueStrategies", i),
                                std::string(self.classInfo().name()) + " has no field \"" + name + "\"");
    }
    for (std::size_t i = 0; i < self.effectionFieldValueStrategies.size(); ++i) {
        const std::string& key = self.effectionFieldValueStrategies[i].key();
        const std::string at = indexedSegment("effectionFieldValueStrategies", i);
        std::optional<EffectionFieldKey> parsed = EffectionFieldKey::parse(key);
        if (!parsed) {
            report.fieldProblem(at, "\"" + key + "\" is not \"<effect index>#<field>\"");
            continue;
        }
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned one. With two effects, indexes 0 and 1 pass.
        if (parsed->index < 0 || static_cast<std::size_t>(parsed->index) >= self.effections.size()) {
            report.fieldProblem(at, "\"" + key + "\": there is no effect " + std::to_string(parsed->index) +
                                        " (the ability has " + std::to_string(self.effections.size()) + ")");
            continue;
        }
        const Effection* target = self.effections[static_cast<std::size_t>(parsed->index)].get();
        // An empty effect slot has no class to look the field up in, so its key is not checked
        // further.
        if (target && !isBaseArchiveField(target->classInfo(), parsed->fieldName))
            report.fieldProblem(at, "\"" + key + "\": " + std::string(target->classInfo().name()) +
                                        " has no field \"" + parsed->fieldName + "\"");
    }
}

// Decides the route of the ability: awake uses it to choose the calculater or the ordinary
// listener, and checkAuthored to know which channel the key needs. A new calculate key must be
// added here, or its abilities would listen on the ordinary channel.
bool TempCommonAbility::isCalculateKey(EventEnums key) {
    switch (key) {
        case EventEnums::SetAttackGoalEventEvent:
        case EventEnums::CalculateMoveEnergyCost:
        case EventEnums::CalculatePutEnergyCost:
        case EventEnums::CalculatePowerChange:
            return true;
        default:
            return false;
    }
}

void TempCommonAbility::awake() {
    Ability::awake();
    if (isCalculateKey(eventEnum))
        listenCalculater(eventEnum, Calculater::bind<&TempCommonAbility::calculate>(*this).withScope(
                                        &TempCommonAbility::calculaterScope));
    else
        listen(eventEnum, invokeListener());
    // The count starts full, so the first activation already needs countDown accepted events.
    currentCountDown = countDown;
}

void TempCommonAbility::start() {
    Ability::start();
    makeOwnEffectCopies();
    // An authoring error here would end the frame loop: it is logged, and the same strategies
    // raise it again where an event is handled.
    try {
        applyFieldValueStrategies();
    } catch (const GameError& e) {
        log::error("{}: {}", gameObject().name(), e.what());
    }
}

// Gives this ability private effects in place of the shared assets. Without them, the owner link
// and the field values written later would reach every ability using the same asset. The flag
// makes repeated calls harmless, so effect and calculate can call it as well, for an event handled
// before start.
void TempCommonAbility::makeOwnEffectCopies() {
    if (ownEffectCopies_) return;
    ownEffectCopies_ = true;
    for (std::shared_ptr<Effection>& e : effections) {
        if (!e) continue;
        e = cloneAsset(*e);
        e->setOwnerAbility(this);
    }
}

// Writes strategy results into this ability's own named fields, by the field name in the key. An
// entry without a strategy leaves its field as it is.
void TempCommonAbility::applyFieldValueStrategies() {
    for (const auto& entry : fieldValueStrategies) {
        GetValueStrategy* strategy = entry.value.get();
        if (!strategy) continue;
        classInfo().field(entry.key()).set(*this, strategy->getValue());
    }
}

namespace {
// A strategy's value as a saved-record value, so an effect copy can restore the field from it.
ArchiveValue toArchiveValue(const Value& value, const std::string& key) {
    // Exactly one alternative is stored, so the order of these tests does not matter. Types
    // outside this list cannot be written to an effect field and end in the error.
    const Value::Storage& s = value.storage();
    if (auto b = std::get_if<bool>(&s)) return ArchiveValue(*b);
    if (auto i = std::get_if<std::int64_t>(&s)) return ArchiveValue(static_cast<long long>(*i));
    if (auto d = std::get_if<double>(&s)) return ArchiveValue(*d);
    if (auto t = std::get_if<std::string>(&s)) return ArchiveValue(*t);
    if (auto v = std::get_if<Vec2i>(&s)) return ArchiveValue(*v);
    throw GameError("效果字段" + key + "的值不能写入");
}
}  // namespace

// Passes each value to its effect as a saved record with a single field. It must run after
// makeOwnEffectCopies, because initializeByArchive changes the effect it is called on.
void TempCommonAbility::applyEffectionFieldValueStrategies() {
    for (const auto& entry : effectionFieldValueStrategies) {
        GetValueStrategy* strategy = entry.value.get();
        if (!strategy) continue;
        std::optional<EffectionFieldKey> key = EffectionFieldKey::parse(entry.key());
        // Keys that checkAuthored would report are skipped here without an error.
        if (!key || key->index < 0 || static_cast<std::size_t>(key->index) >= effections.size()) continue;
        const std::shared_ptr<Effection>& target = effections[static_cast<std::size_t>(key->index)];
        if (!target) continue;
        Archive record;
        record.Add(key->fieldName, toArchiveValue(strategy->getValue(), entry.key()));
        target->initializeByArchive(record);
    }
}

Task TempCommonAbility::invokeAbility(EventData& data) {
    GridObjectList goals;
    // A refused event returns an empty task, so there is nothing for the caller to wait for.
    if (!beforeEffect(&data, goals)) return Task{};
    return effect(std::move(goals), Weak<EventData>(data));
}

// The shared gate of both routes; true means act now, with the chosen goals appended to goals. The
// order matters: a failed condition leaves the countdown alone, while an event that finds no goals
// has already used up its count.
bool TempCommonAbility::beforeEffect(EventData* data, GridObjectList& goals) {
    Entity* owner = BelongTo();
    const bool ok = EventCondition::isAllOK(conditions, owner, data);
    // Refuses when the verdict equals the flag: normally that is a failed check, with
    // isConditionSetNot a passed one.
    if (ok == isConditionSetNot) return false;

    // The fields are refreshed after the conditions are judged but before the countdown is read,
    // so a new countDown applies to this very reset while new condition settings wait for the next
    // event.
    applyFieldValueStrategies();

    const int c = currentCountDown;
    currentCountDown = c - 1;
    // With countDown 3 the accepted events read 3, 2 and 1; the third acts and the count returns
    // to 3. The test is for exactly 1, so a count starting at 0 would just move further away from
    // it.
    if (c != 1) return false;
    currentCountDown = countDown;

    GridObjectList found;
    // The owner goes in before the filters run, so they can still remove it.
    if (isAddBelongTo)
        if (auto* self = dynamic_cast<GridObject*>(owner)) found.emplace_back(self);
    GridObjectList got = GoalGetter::getGoalFromGoalGetters(abilityGoalGetters, owner, data);
    found.insert(found.end(), got.begin(), got.end());
    found = Filter::filt(goalFilters, found);
    found = Condition::filt(filtGoalConditions, found);

    // The draw comes after both filters, so the pick is among goals that passed them. An empty
    // list is left out, as there would be no index to draw.
    if (isRandomChoose1InGoals && !found.empty()) {
        const int chosen = BattleRandom::get().range(static_cast<int>(found.size()));
        found = GridObjectList{found[static_cast<std::size_t>(chosen)]};
    }

    // An empty result stops the ability just when isDontEffectIfZoreGoal is set; otherwise the
    // effects run with no goals.
    if (!isDontEffectIfZoreGoal || !found.empty()) {
        goals.insert(goals.end(), found.begin(), found.end());
        return true;
    }
    if (!hintPlayerContentWhenNotEffect.empty()) PlayerHinter::hintPlayer(hintPlayerContentWhenNotEffect);
    return false;
}

// Runs the effects one after another, each awaited before the next begins. The goals are taken by
// value because the coroutine can outlive the caller's list.
Task TempCommonAbility::effect(GridObjectList goals, Weak<EventData> eventData) {
    makeOwnEffectCopies();
    applyEffectionFieldValueStrategies();
    // Everything the effects need is taken now: the ability may be gone when one of them ends.
    Weak<TempCommonAbility> self(this);
    const Weak<Entity> acting(ActingBelongTo());
    // Copying the list shares ownership of the effects, so they stay alive across the waits even
    // if the ability and its own list are destroyed.
    const EffectionList effects = effections;
    const Effection::Goals effectGoals = goals;

    for (const std::shared_ptr<Effection>& e : effects) {
        if (!e) continue;
        // The remaining effects still run after the ability has gone: the game controller then
        // carries their tasks, and if that is missing too, the sequence ends.
        Behaviour* fallback = self.get();
        if (!fallback) fallback = GameController::GC();
        if (!fallback) co_return;
        co_await BattleTasks::startOnController(e->effct(acting, effectGoals, eventData), *fallback, "effct");
    }
    // From here on members of this ability are read again, so it must still exist.
    if (!self) co_return;
    if (std::shared_ptr<PersistentEffectionProbabilityMap> map = effectionProbabilityMap) {
        std::shared_ptr<Effection> drawn = map->getRandomObjectOnece().as<Effection>();
        if (drawn) {
            co_await BattleTasks::startOnController(drawn->effct(acting, effectGoals, eventData), *self,
                                                    "effct");
            // The drawn effect may itself have destroyed the ability, which the check before the
            // draw could not foresee.
            if (!self) co_return;
        }
    }
    self->afterEffect();
}

// Describes which events can matter to this ability, as a subject and the owner's instance id.
// That holds just when a failing first condition means refusal; with isConditionSetNot a failure
// can be what lets the ability act, so the scope stays empty.
CalculaterScope TempCommonAbility::calculaterScope(const Behaviour& self) {
    const auto& ability = static_cast<const TempCommonAbility&>(self);
    // The first condition is asked before anything else happens; when it fails, nothing does.
    if (ability.isConditionSetNot || ability.conditions.empty() || !ability.conditions.front()) return {};
    std::optional<EventSubject> subject = ability.conditions.front()->ownerSubject();
    if (!subject) return {};
    Entity* owner = ability.BelongTo();
    // Without an owner the id is 0.
    return {subject, owner ? owner->instanceId() : 0};
}

// The counterpart of effect for calculate events. It finishes before returning, because the
// effects work directly on the event record that the calculation is using.
void TempCommonAbility::calculate(EventData& data) {
    GridObjectList goals;
    if (!beforeEffect(&data, goals)) return;
    makeOwnEffectCopies();
    Weak<TempCommonAbility> self(this);
    Entity* acting = ActingBelongTo();
    const EffectionList effects = effections;
    for (const std::shared_ptr<Effection>& e : effects)
        if (e) e->effect_NotIEnumerator(acting, goals, &data);
    // An effect may have destroyed this ability, and afterEffect reads its members.
    if (self) afterEffect();
}

// The display and sound steps come before countUse because they need the ability's position and
// settings, and counting the last use can destroy it.
void TempCommonAbility::afterEffect() {
    if (const Template* fly = FlyUIPrefab().get()) AbilityPresentation::flyUI(*fly, *this);
    if (const Template* text = FlotagePrefab().get()) AbilityPresentation::flotage(*text, *this);
    AbilityPresentation::playSound(sound);
    // A player on the ability's own object is not copied, since cloning that object would clone
    // this ability along with it.
    if (SoundPlayer* player = playOnEffect.get())
        if (&player->gameObject() != &gameObject()) AbilityPresentation::playCopyOf(*player);
    // Read before the use: UseTimes reaching 0 destroys this ability.
    const bool destroyOwner = isDestroyBelongToOnUse;
    // Held weakly because countUse may already have removed the owner; the pointer is looked up
    // again before destroying it.
    Weak<Entity> owner(BelongTo());
    countUse(isBelongToUse);
    if (destroyOwner)
        if (Entity* o = owner.get()) o->destroyGameObject();
}

}  // namespace cg
