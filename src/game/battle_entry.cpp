/*
 * Checks a battle request, registers the scenes and brings the battle scene up to its first frame.
 * enterBattle resolves the map and battle root templates, leaves them in static fields for the
 * scene to pick up, then loads it and runs frames until both battle controllers exist. It does not
 * start the battle: startBattleUnlessStarted does that as a separate step. Both scenes must be
 * registered with the engine before they are loaded.
 */
#include "game/battle_entry.h"

#include <algorithm>
#include <vector>

#include "battle/battle_field_controller.h"
#include "battle/instantiate_stage.h"
#include "battle/run_state.h"
#include "battle/scene_controller.h"
#include "core/resource_loader.h"
#include "core/scene_names.h"
#include "game/battle_log.h"
#include "events/game_controller.h"
#include "modes/battle_starter.h"
#include "modes/game_archive_manager.h"
#include "modes/scene_flow.h"
#include "modes/start_scene.h"
#include "platform/engine.h"
#include "platform/error.h"

namespace cg {
namespace {

// Frames the scene load and the battle root's first frame may take.
constexpr int kEntryFrames = 100;

const Template& mapTemplate(const std::string& name) {
    const Template* map = ResourceLoader::getPrefabNoWarning(name);
    if (!map) throw GameError("no map template named " + name);
    if (!map->component<SceneController>())
        throw GameError("the template " + name + " is not a map (no SceneController)");
    return *map;
}

// The battle root the map's controller names, else the one given.
const Template& rootTemplate(const Template& map, const std::string& given) {
    // getMapStageUI only reads the authored choice; the prototype itself is left unchanged.
    auto* controller = const_cast<SceneController*>(map.component<SceneController>());
    // The map's own choice wins over the given stage name. The given name is used only when the
    // map names no root or the named one belongs to no template.
    if (BattleFieldController* named = controller->getMapStageUI()) {
        if (const Template* t = Template::ofPrototype(&named->gameObject())) return *t;
    }
    if (given.empty()) throw GameError("the map " + map.name() + " names no battle root: give the stage");
    const Template* root = ResourceLoader::getPrefabNoWarning(given);
    if (!root) throw GameError("no battle root template named " + given);
    if (!root->component<BattleFieldController>())
        throw GameError("the template " + given + " is not a battle root (no BattleFieldController)");
    return *root;
}

}  // namespace

void registerBattleScene(Engine& engine) {
    // Builds the scene's fixed roots on each load; the map and battle root are not among them, but
    // come from the choice left by enterBattle.
    engine.registerScene(std::string(SceneNames::Main), [](Scene& scene) {
        scene.createRoot("GameController").addBehaviour<GameController>();
        scene.createRoot("InstantiateStage").addBehaviour<InstantiateStage>();
        scene.createRoot("BattleLog").addBehaviour<BattleLog>();
        scene.createRoot("GameArchiveManager").addBehaviour<GameArchiveManager>();
        scene.createRoot("BattleStarter").addBehaviour<BattleStarter>();
    });
}

void registerStartScene(Engine& engine) {
    engine.registerScene(std::string(SceneNames::Start), [](Scene& scene) { buildStartScene(scene); });
}

void checkBattleEntry(const BattleEntry& entry) {
    // Called only for its throws; the templates found are dropped. An entry without a relic
    // passes.
    rootTemplate(mapTemplate(entry.map), entry.stage);
    if (entry.relic && !ResourceLoader::getPrefabNoWarning(*entry.relic))
        throw GameError("no relic template named " + *entry.relic);
}

bool startBattleUnlessStarted() {
    SceneController* sc = SceneController::SC();
    if (!sc) return false;
    GameController* gc = GameController::GC();
    // The conditional makes a temporary copy that the reference keeps alive, so the search below
    // also works on an empty list when there is no controller.
    const auto& held = gc ? gc->PlayerControlResistors() : std::vector<std::string>{};
    const bool starting = std::find(held.begin(), held.end(), "PrepareStep") != held.end();
    // A turn count of 0 or more means the battle has begun. While it is still negative, a held
    // "PrepareStep" resistor shows that a start is under way, and a second gameStart would overlap
    // it.
    if (sc->turnCount >= 0 || starting) return false;
    sc->gameStart();
    return true;
}

void enterBattle(Engine& engine, const BattleEntry& entry) {
    // Runs before any shared state is touched, so a wrong name leaves the current run and the
    // static choices as they were.
    checkBattleEntry(entry);
    const Template& map = mapTemplate(entry.map);
    const Template& root = rootTemplate(map, entry.stage);

    // A battle entered from outside the menus is a run of its own.
    RunState::current().start();
    // These fields must be set before loadScene, since the new scene reads its stage from them.
    // The pointers refer to the templates themselves, not to copies.
    InstantiateStage::StagePrefab = &root;
    BattleFieldController::SelectMap = &map;
    BattleFieldController::ReloadFilePath.reset();
    BattleFieldController::StartRelicPrefabName = entry.relic;
    SceneFlow::startOnArrival = false;  // the caller starts it, or not
    TaskHandle load = engine.loadScene(std::string(SceneNames::Main));
    // A finished load is not enough, as the stage is built by the scene's own behaviours; both
    // controllers must appear within 100 frames.
    bool built = engine.runUntil(
        [&load] { return load.done() && BattleFieldController::BC() && SceneController::SC(); },
        kEntryFrames);
    if (!built) throw GameError("the battle scene did not build the stage " + entry.map);
    engine.tick();  // the stage's first frame: its waves and authored pieces
}

}  // namespace cg
