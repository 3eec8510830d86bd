/*
 * Each way into a scene first fills static fields that the next scene reads on arrival, then asks
 * Interlude for the change. The fields say which root and map to build, which file to restore and
 * which relic to start with, and startOnArrival tells BattleStarter whether to deal. They keep
 * their values between calls, so a route has to reset what an earlier one may have left. Templates
 * are looked up before their pointers are stored, so a bad name throws first.
 */
#include "modes/scene_flow.h"

#include "battle/battle_field_controller.h"
#include "battle/instantiate_stage.h"
#include "battle/scene_controller.h"
#include "core/resource_loader.h"
#include "core/scene_names.h"
#include "modes/game_archive_manager.h"
#include "modes/interlude.h"
#include "persistence/game_archive_files.h"
#include "persistence/persistent_game_data.h"
#include "platform/content_template.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg {
namespace {

// True asks for a scene and not a map; false means not forced, so a transition already running
// wins.
void transitionTo(std::string_view scene) {
    Interlude::createInterludeAndLoadSceneOrMap(std::string(scene), true, false);
}

const Template& rootTemplate(const std::string& name) {
    const Template* root = ResourceLoader::getPrefabNoWarning(name);
    if (!root) throw GameError("no battle root template named " + name);
    if (!root->component<BattleFieldController>())
        throw GameError("the template " + name + " is not a battle root (no BattleFieldController)");
    return *root;
}

const Template& mapTemplate(const std::string& name) {
    const Template* map = ResourceLoader::getPrefabNoWarning(name);
    // A template that exists but has no scene controller gives the same error as a missing one.
    if (!map || !map->component<SceneController>()) throw GameError("no map template named " + name);
    return *map;
}

// The battle root the map's controller names, else the template named `fallback`.
const Template& rootOf(const Template& map, const std::string& fallback) {
    // getMapStageUI only reads the authored choice; the prototype is left unchanged.
    auto* controller = const_cast<SceneController*>(map.component<SceneController>());
    // The behaviour found belongs to a prototype, from which its template is traced back. The
    // fallback name is looked up only when that gives nothing, so a wrong fallback does no harm to
    // a map that names its own root.
    if (BattleFieldController* named = controller->getMapStageUI())
        if (const Template* root = Template::ofPrototype(&named->gameObject())) return *root;
    return rootTemplate(fallback);
}

// The failure path of a snapshot that cannot be continued.
void failContinue(const std::string& why) {
    // The snapshot is deleted so that the menu does not offer it again. A failed deletion is only
    // logged, because the player must reach the start scene either way; the forced transition
    // there also replaces one that is running.
    log::warn("{}", why);
    try {
        GameArchiveManager::cleanBattlefieldArchive();
    } catch (const std::exception& removal) {
        log::warn("{}", removal.what());
    }
    SceneFlow::gotoStartScene_Force(SceneFlow::kRestoreFailedWord);
}

}  // namespace

void SceneFlow::gotoMainScene(const Template& map, const Template& root,
                              const std::optional<std::string>& startRelicPrefabName) {
    InstantiateStage::StagePrefab = &root;
    BattleFieldController::SelectMap = &map;
    // A path left from an earlier continue would mark this new battle as one to restore.
    BattleFieldController::ReloadFilePath.reset();
    BattleFieldController::StartRelicPrefabName = startRelicPrefabName;
    startOnArrival = true;
    transitionTo(SceneNames::Main);
}

void SceneFlow::gotoNewRun(const std::optional<std::string>& startRelicPrefabName) {
    // The hook, when set, chooses both names; otherwise the built-in pair is used. The root name
    // is only the fallback for a map that names no root itself.
    auto [mapName, rootName] = newRunTarget ? newRunTarget()
                                            : std::pair<std::string, std::string>{kRogueFirstMap, kRogueBattleRoot};
    const Template& map = mapTemplate(mapName);
    gotoMainScene(map, rootOf(map, rootName), startRelicPrefabName);
}

void SceneFlow::gotoRogue(const std::string& mapName, const std::optional<std::string>& startRelicPrefabName) {
    const Template& map = mapTemplate(mapName);
    gotoMainScene(map, rootOf(map, kRogueBattleRoot), startRelicPrefabName);
}

void SceneFlow::gotoGuide(const std::string& guidePrefabName) {
    // The lookup runs before the assignment, so an unknown guide throws with the previous stage
    // still in place.
    InstantiateStage::StagePrefab = &rootTemplate(guidePrefabName);
    BattleFieldController::SelectMap = nullptr;
    BattleFieldController::ReloadFilePath.reset();
    startOnArrival = true;
    transitionTo(SceneNames::Main);
}

void SceneFlow::continueGame() {
    BattleFieldController::SelectMap = nullptr;
    BattleFieldController::StartRelicPrefabName.reset();
    // A guide takes precedence over a battlefield file. It is begun anew through gotoGuide, with
    // startOnArrival set, and no snapshot is read.
    if (IsGuideArchiveExist()) {
        gotoGuide(PersistentGameData::LatestAchiveMapName());
        return;
    }
    const auto file = GameArchiveFiles::BATTLEFIELD_FILE();
    // The file is read here only to check it and to find the battle root; the battle itself
    // receives just the path. Any standard exception, from an unreadable file to an unknown
    // template, ends in the failure path and no battle is entered.
    try {
        std::optional<Archive> snapshot = GameArchiveFiles::loadToArchive(file);
        if (!snapshot) throw GameError("没有战场信息存档文件可以读取");
        const std::string mapName = GameArchiveManager::snapshotMapName(*snapshot);
        const Template* map = ResourceLoader::getPrefabNoWarning(mapName);
        if (!map || !map->component<SceneController>())
            throw GameError("the snapshot's map " + mapName + " is not in the content");
        InstantiateStage::StagePrefab = &rootTemplate(GameArchiveManager::snapshotRootName(*snapshot));
    } catch (const std::exception& e) {
        failContinue(e.what());
        return;
    }
    BattleFieldController::ReloadFilePath = file.string();
    // The restored battle goes on in its saved turn, so BattleStarter must not deal.
    startOnArrival = false;
    transitionTo(SceneNames::Main);
}

// Stage, map and reload path stay as the last route or other code left them; only the automatic
// start is switched off.
void SceneFlow::reloadBattleScene() {
    startOnArrival = false;
    transitionTo(SceneNames::Main);
}

void SceneFlow::gotoStartScene() {
    startOnArrival = false;
    transitionTo(SceneNames::Start);
}

void SceneFlow::gotoStartScene_Force(const std::string& leaveWord) {
    startOnArrival = false;
    Interlude::createInterludeAndLoadSceneOrMap(std::string(SceneNames::Start), true, true, leaveWord);
}

bool SceneFlow::IsGuideArchiveExist() {
    // Matches the text anywhere in the last saved map name, so "Stage_Guide_2" counts as a guide.
    // GameArchiveManager updates that name whenever it collects a battle on a different map.
    return PersistentGameData::LatestAchiveMapName().find("Stage_Guide") != std::string::npos;
}

bool SceneFlow::IsContinueAvailable() {
    // A guide needs only the remembered name, so either condition is enough.
    return GameArchiveFiles::IsBattlefieldArchiveExist() || IsGuideArchiveExist();
}

}  // namespace cg
