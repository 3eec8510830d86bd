/*
 * Builds a running battle for tests and takes it down again. The constructor fills the hooks,
 * registers the classes, loads the fixture content and makes the application controller; a test
 * then calls startBattle, and the helpers put pieces on the grid, into hand slots or onto the draw
 * pile. Hooks, selected map, hints, handbook, catalogue and loader are static state shared by all
 * tests in the process, so the destructor resets them to keep one test from affecting the next.
 */
#include "battle_scene.h"

#include <filesystem>

#include "battle/battle_classes.h"
#include "battle/battle_hooks.h"
#include "battle/turns/turn_hooks.h"
#include "platform/error.h"
#include "battle/display/player_hinter.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/handbook.h"
#include "battle/piece_catalogue.h"
#include "core/common_constants.h"
#include "core/core_classes.h"
#include "core/resource_loader.h"
#include "events/coroutine_notifier.h"
#include "events/game_controller.h"
#include "support/test_files.h"

namespace cg::test {

void installStubHooks() {
    auto fill = [](auto& hook, auto stub) {
        // A hook that is already set stays, so a test can install its own before calling this.
        if (!hook) hook = stub;
    };
    // This stub throws instead of doing nothing, so a test that reaches a restore fails there
    // rather than going on with an unrestored board.
    fill(BattleHooks::restoreSnapshot, [](BattleFieldController&, const std::string&) {
        throw GameError("the tests restore no snapshot");
    });
    fill(BattleHooks::forceReturnToStart, [](const std::string&) {});
    fill(BattleHooks::ownedForeverBlessings, [] { return std::vector<std::pair<std::string, int>>{}; });
    fill(BattleHooks::addStartRelic, [](const std::string&) {});
    fill(BattleHooks::saveBattlefieldArchiveToFile, [] {});
    fill(BattleHooks::gotoStartScene, [] {});
    fill(BattleHooks::gotoGuide, [](const std::string&) {});
    fill(BattleHooks::reloadBattleScene, [] {});
    fill(BattleHooks::setLatestAchiveMapName, [](const std::string&) {});
    fill(TurnHooks::collectBattlefieldData, [] {});
    fill(TurnHooks::collectAndSaveFirstTurnBattlefieldData, [] {});
    fill(TurnHooks::addWinTimes, [] {});
    fill(TurnHooks::addFailTimes, [] {});
}

BattleSceneTest::BattleSceneTest() {
    installStubHooks();
    // Content names its components by class, so the registry is filled before the loader reads the
    // fixtures.
    registerPlatformClasses(classes);
    registerCoreClasses(classes);
    registerBattleClasses(classes);
    ResourceLoader::initialize(classes, {fixtureDir("battle")});
    GameController::setFillTime(0.05f);
    makeObject("GameController").addBehaviour<GameController>();
    CommonConstants::createFromContent();
}

BattleSceneTest::~BattleSceneTest() {
    // The objects go first, while the hooks, the selected map and the loaded content they may
    // still use are in place.
    for (GameObject* root : engine->activeScene().roots()) engine->destroyImmediate(*root);
    BattleHooks::reset();
    TurnHooks::reset();
    BattleFieldController::SelectMap = nullptr;
    BattleFieldController::ReloadFilePath.reset();
    BattleFieldController::StartRelicPrefabName.reset();
    PlayerHinter::takeShownHints();
    Handbook::clear();
    PieceCatalogue::reset();
    ResourceLoader::shutdown();
}

void BattleSceneTest::startBattle(const std::string& stage) {
    BattleFieldController::SelectMap = ResourceLoader::getPrefabNoWarning(stage);
    // A failed assertion leaves only this function; the calling test goes on without a battle
    // root.
    ASSERT_NE(BattleFieldController::SelectMap, nullptr) << stage;
    ResourceLoader::getPrefabNoWarning("BattleRoot")->instantiate(engine->activeScene());
    frames(1);
}

NotFloor& BattleSceneTest::place(const std::string& prefab, int x, int y) {
    return static_cast<NotFloor&>(sc().generateGridObjectToGrid(x, y, prefab));
}

NotFloor& BattleSceneTest::card(const std::string& prefab, int slot) {
    GameObject& object = ResourceLoader::getPrefabNoWarning(prefab)->instantiate(engine->activeScene());
    NotFloor& piece = *object.getBehaviour<NotFloor>();
    // The slot is assigned directly, without going through the hand's own creation as toSlot does.
    piece.setLocation(std::make_unique<NotFloorInCardsPanel>(slot));
    return piece;
}

CardsPanel& BattleSceneTest::hand() const {
    return *CardsPanel::Single();
}

void BattleSceneTest::buildSlots() {
    // init is a coroutine, so the slots can be relied on only after settling.
    hand().startTask(hand().init(), "init");
    settle();
}

NotFloor& BattleSceneTest::toSlot(const std::string& prefab, int slot) {
    return hand().createNotFloorToCardGrid(*ResourceLoader::getPrefabNoWarning(prefab)->component<NotFloor>(),
                                           slot);
}

NotFloor& BattleSceneTest::toPile(const std::string& prefab) {
    return hand().createAndAddCardToWillDrawCards(
        *ResourceLoader::getPrefabNoWarning(prefab)->component<NotFloor>(), false);
}

std::vector<std::string> BattleSceneTest::slotNames() const {
    std::vector<std::string> names;
    for (CardGrid* grid : hand().CardGrids()) {
        NotFloor* card = grid->CurrentCard();
        names.push_back(card ? card->PrefabName() : "-");
    }
    return names;
}

void BattleSceneTest::record(EventEnums key, std::function<void(EventData&)> seen) {
    // The listener has no owning object, so the address of this static stands as its identity, the
    // same one for every recording.
    static const char identity = 0;
    bc().GlobalGameEventsNotifier().addListener(
        key, 0, EventListener(nullptr, &identity, [this, key, seen](EventData& d) {
            // The key is stored before the callback runs, so `seen` already finds its own event at
            // the end of the list.
            events.push_back(key);
            if (seen) seen(d);
            return Task{};
        }));
}

}  // namespace cg::test
