/*
 * Starts a game in the menu or in a battle, then feeds it the player's input. click and drag add
 * steps to a queue, and beforeFrame hands one of them to the engine's pointer per call, so a
 * gesture plays out over the following frames. nextTurn and giveUp bypass that queue and act on
 * the battle at once. The free functions pick the battle, and whether they give a target decides
 * if the constructor enters it or loads the menu.
 */
#include "game/play_session.h"

#include "game/battle_entry.h"

#include "battle/battle_field_controller.h"
#include "battle/battle_hooks.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/scene_controller.h"
#include "core/resource_loader.h"
#include "core/scene_names.h"
#include "platform/engine.h"
#include "platform/content_store.h"
#include "platform/content_template.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/modal_panel.h"

namespace cg {

std::optional<PlayTarget> firstBattle() {
    constexpr const char* kRunFirstMap = "RogueMap_Theme1_Chapter1_Stage1";
    constexpr const char* kRunBattleRoot = "Stage_Rogue";
    const Template* runMap = ResourceLoader::getPrefabNoWarning(kRunFirstMap);
    const Template* runRoot = ResourceLoader::getPrefabNoWarning(kRunBattleRoot);
    // Finding both names is not enough: each template must also carry its controller, otherwise
    // the search below decides.
    if (runMap && runRoot && runMap->component<SceneController>() &&
        runRoot->component<BattleFieldController>())
        return PlayTarget{kRunFirstMap, kRunBattleRoot, {}};

    std::optional<PlayTarget> found;
    std::string root;
    for (const Template* t : ResourceLoader::getResourceAll<Template>(ContentStore::kTemplateFolder)) {
        if (!found && t->component<SceneController>() && !t->isSwitchedOff())
            found = PlayTarget{t->name(), {}, {}};
        // The first template with the controller fills the empty root, and one named "BattleRoot"
        // replaces it wherever it comes in the order.
        if (t->component<BattleFieldController>() && (root.empty() || t->name() == "BattleRoot"))
            root = t->name();
    }
    if (!found || root.empty()) return std::nullopt;
    found->stage = root;
    return found;
}

PlayTarget chooseBattle(const std::optional<std::string>& map, const std::optional<std::string>& stage) {
    // A named map is passed on without a lookup, and a missing stage becomes an empty name;
    // enterTarget is where a map that makes no stage is reported.
    if (map) return PlayTarget{*map, stage.value_or(""), {}};
    if (std::optional<PlayTarget> first = firstBattle()) return *first;
    throw GameError(
        "the content holds no battle (a stage template and a battle root); name one with --map M --stage S, "
        "or add a content directory such as tests/fixtures/play");
}

std::optional<PlayTarget> launchTarget(const std::optional<std::string>& map, const std::optional<std::string>& stage) {
    if (!map) return std::nullopt;
    return chooseBattle(map, stage);
}

GameOptions playerGameOptions(GameOptions options) {
    options.logDirectory = std::filesystem::path();  // the data root
    return options;
}

PlaySession::PlaySession(GameProcess& process, const std::optional<PlayTarget>& target) : process_(process) {
    // The hook is shared by the whole process and captures this session's address, so the
    // destructor has to clear it, and a copied or moved session would leave it pointing at the
    // wrong object.
    BattleHooks::quitGame = [this] { quitRequested_ = true; };
    if (target) {
        enterTarget(*target);
        return;
    }
    TaskHandle load = engine().loadScene(std::string(SceneNames::Start));
    // The engine is run here until the load finishes, so the constructor returns with the scene
    // already loaded in the usual case.
    engine().runUntil([&load] { return load.done(); }, 10);
    log::info("the menu is open");
}

PlaySession::PlaySession(GameProcess& process, const PlayTarget& target) : process_(process) {
    BattleHooks::quitGame = [this] { quitRequested_ = true; };
    enterTarget(target);
}

void PlaySession::enterTarget(const PlayTarget& target) {
    enterBattle(engine(), target);
    // A scene controller must exist before the battle can be started, so this check stays between
    // the two calls.
    if (!SceneController::SC()) throw GameError("the battle did not start: " + target.map + " made no stage");
    startBattleUnlessStarted();
    log::info("battle {} started", target.map);
}

PlaySession::~PlaySession() {
    BattleHooks::quitGame = nullptr;
}

Vec2 PlaySession::cellPoint(Vec2i cell) {
    // Cells lie one world unit apart with no offset: cell (3, 2) is touched at (3.0, 2.0).
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

std::optional<Vec2> PlaySession::slotPoint(int slot) {
    CardsPanel* hand = CardsPanel::Single();
    // Negative slots are refused before the cast to an unsigned type below.
    if (!hand || slot < 0) return std::nullopt;
    std::vector<CardGrid*> grids = hand->CardGrids();
    if (static_cast<std::size_t>(slot) >= grids.size()) return std::nullopt;
    return grids[static_cast<std::size_t>(slot)]->Position();
}

void PlaySession::click(Vec2 world) {
    steps_.push_back({PointerStep::Type::Press, world});
    steps_.push_back({PointerStep::Type::Release, world});
}

void PlaySession::drag(Vec2 from, Vec2 to) {
    steps_.push_back({PointerStep::Type::Press, from});
    constexpr int kMoves = 4;
    // The last move lands exactly on the target, as t reaches 1: from (0, 0) to (4, 2) the moves
    // go to (1, 0.5), (2, 1), (3, 1.5) and (4, 2). With press and release, a drag takes six
    // frames.
    for (int i = 1; i <= kMoves; ++i) {
        float t = static_cast<float>(i) / kMoves;
        steps_.push_back(
            {PointerStep::Type::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
    }
    steps_.push_back({PointerStep::Type::Release, to});
}

bool PlaySession::inMenu() {
    return engine().activeScene().name() == SceneNames::Start;
}

bool PlaySession::pressButton(const std::string& name) {
    GameObject* button = findInterfaceElement(engine(), name);
    if (!button) return false;
    // The position is read now but the press is sent by a later beforeFrame, so a button that
    // moves in between may be missed.
    click(button->position().xy());
    return true;
}

bool PlaySession::nextTurn() {
    BattleFieldController* bc = BattleFieldController::BC();
    if (!bc || ModalPanel::top()) return false;
    bc->letNextTurn();
    return true;
}

bool PlaySession::giveUp() {
    BattleFieldController* bc = BattleFieldController::BC();
    if (!bc || ModalPanel::top()) return false;
    bc->cleanPutEnergy();
    return true;
}

void PlaySession::beforeFrame() {
    if (steps_.empty()) return;
    // The step is copied because pop_front would end the life of a referenced element.
    const PointerStep step = steps_.front();
    steps_.pop_front();
    sendPointerStep(engine().pointer(), step);
}

}  // namespace cg
