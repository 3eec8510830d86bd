#include "catalogue_scene.h"

#include <algorithm>
#include <filesystem>

#include "abilities/abilities_classes.h"
#include "catalogue/catalogue_classes.h"
#include "core/resource_loader.h"
#include "events/coroutine_notifier.h"
#include "events/game_controller.h"
#include "support/test_files.h"

namespace cg::test {

namespace {
// Later than every camp's order, so it sees the turn end after all abilities reacted.
constexpr int kAfterAbilities = 100;
}  // namespace

CatalogueSceneTest::CatalogueSceneTest() {
    // The battle fixture loaded the battle's content alone; load it again with the catalogue's.
    ResourceLoader::shutdown();
    registerAbilitiesClasses(classes);
    registerCatalogueClasses(classes);
    ResourceLoader::initialize(classes, {fixtureDir("battle"), fixtureDir("catalogue")});
}

void CatalogueSceneTest::endTurn(const std::function<void()>& afterTurnEnd) {
    frames(1);
    static const char identity = 0;
    EventListener probe(nullptr, &identity, [afterTurnEnd](EventData&) {
        if (afterTurnEnd) afterTurnEnd();
        return Task{};
    });
    CoroutineNotifier& notifier = bc().GlobalGameEventsNotifier();
    notifier.addListener(EventEnums::TurnEndEvent, kAfterAbilities, probe);
    sc().letNextTurn();
    settle();
    notifier.removeListener(EventEnums::TurnEndEvent, kAfterAbilities, probe);
}

bool CatalogueSceneTest::counting(const std::string& name) {
    const auto& names = GameController::GC()->CurrentCoroutineNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace cg::test
