/*
 * Sets up the abilities layer for tests and records what the probe abilities do. The constructor
 * reloads the resources with the extra classes and fixture folder; a probe then listens from its
 * start and logs each reaction in static lists that tests read.
 */
#include "ability_scene.h"

#include <filesystem>

#include "abilities/abilities_classes.h"
#include "battle/battle_tasks.h"
#include "configurable_probes.h"
#include "core/resource_loader.h"
#include "support/test_files.h"

namespace cg::test {

CG_DEFINE_CLASS(ProbeAbility)
CG_DEFINE_CLASS(ListedGoals)

void ProbeAbility::describe(ClassBuilder<ProbeAbility>& c) {
    c.field("eventEnum", &ProbeAbility::eventEnum).field("label", &ProbeAbility::label);
}

void ProbeAbility::start() {
    Ability::start();
    // `eventEnum` is read here once, so changing it later does not move the registration.
    listen(eventEnum, invokeListener());
}

Task ProbeAbility::invokeAbility(EventData&) {
    calls.push_back(label);
    Entity* actor = ActingBelongTo();
    // An empty name is logged when there is no actor, which keeps `actors` in step with `calls`.
    actors.push_back(actor ? actor->gameObject().name() : "");
    return Task{};
}

namespace {}  // namespace

AbilitySceneTest::AbilitySceneTest() {
    // The battle fixture loaded the battle's content alone; load it again with the abilities'.
    ResourceLoader::shutdown();
    // The classes go in before the loader is initialised with them.
    registerAbilitiesClasses(classes);
    classes.add(ProbeAbility::staticClass());
    classes.add(ListedGoals::staticClass());
    classes.add(RecordingEffect::staticClass());
    classes.add(CallRecorder::staticClass());
    ResourceLoader::initialize(classes, {fixtureDir("battle"), fixtureDir("abilities")});
    ProbeAbility::calls.clear();
    ProbeAbility::actors.clear();
    ListedGoals::targets.clear();
}

// The lists are static and would otherwise carry entries into the next test.
AbilitySceneTest::~AbilitySceneTest() {
    ProbeAbility::calls.clear();
    ProbeAbility::actors.clear();
    ListedGoals::targets.clear();
}

void AbilitySceneTest::announce(EventEnums key) {
    announce(key, std::make_shared<EventData>());
}

void AbilitySceneTest::announce(EventEnums key, std::shared_ptr<EventData> record) {
    BattleTasks::notify(key, std::move(record));
    // Settles before returning, so callers can check the reactions straight away.
    settle();
}

}  // namespace cg::test
