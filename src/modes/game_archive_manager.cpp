/*
 * Turns the running battle into one keyed record and rebuilds a battle from such a record.
 * Collecting only fills archiveWillSave; writing it to a file is a separate call that needs an
 * earlier collection or load. Loading reads the file into the same field, checks it, and then
 * restores from the outside in: battle root, stripped map, scene controller, floors, pieces,
 * panels and deck. A key added on one side must be handled on the other, since loading refuses a
 * record that lacks an expected section.
 */
#include "modes/game_archive_manager.h"

#include <string>
#include <vector>

#include "battle/battle_field_controller.h"
#include "battle/deck/deck_panel.h"
#include "battle/display/player_healths_panel.h"
#include "battle/floor.h"
#include "battle/handbook.h"
#include "battle/not_floor.h"
#include "battle/not_floors_controller.h"
#include "battle/scene_controller.h"
#include "core/resource_loader.h"
#include "persistence/battlefield_snapshot_keys.h"
#include "persistence/game_archive_files.h"
#include "persistence/persistent_game_data.h"
#include "platform/engine.h"
#include "platform/error.h"

namespace cg {
namespace {

// The handbook as the snapshot holds it: the template names met so far.
Archive handbookArchive() {
    Archive archive;
    ArchiveValue::Sequence names;
    for (const std::string& name : Handbook::names()) names.emplace_back(name);
    archive.Add("prefabNames", ArchiveValue(std::move(names)));
    return archive;
}

// Adds to the names the handbook already holds; none is removed here. A record without the list
// changes nothing.
void restoreHandbook(const Archive& archive) {
    if (auto names = archive.get<std::vector<std::string>>("prefabNames"))
        for (const std::string& name : *names) Handbook::addName(name);
}

// The result refers into the snapshot itself, so it is valid only while that snapshot lives
// unchanged.
const Archive& section(const Archive& snapshot, const char* key) {
    const ArchiveValue* value = snapshot.find(key);
    if (!value) throw GameError(std::string("the snapshot has no ") + key);
    return Archive::readArchive(*value);
}

std::string prefabNameOf(const Archive& snapshot, const char* key) {
    std::optional<std::string> name = section(snapshot, key).get<std::string>("PrefabName");
    if (!name || name->empty()) throw GameError(std::string("the snapshot's ") + key + " names no template");
    return *name;
}

// Each record of a sequence section, in order.
std::vector<const Archive*> records(const Archive& snapshot, const char* key) {
    // The returned pointers lead into the snapshot's own elements; nothing is copied, so the
    // snapshot must outlive the list.
    const ArchiveValue* value = snapshot.find(key);
    if (!value) throw GameError(std::string("the snapshot has no ") + key);
    std::vector<const Archive*> out;
    for (const ArchiveValue& element : Archive::readSequence(*value, "List<Archive>"))
        out.push_back(&Archive::readArchive(element));
    return out;
}

// Removes at once the floors and pieces a map template carries: the snapshot brings its own.
void clearGrid(GameObject& map) {
    // Only children that are grid objects go; anything else under the two holders stays with the
    // map, and a map lacking a holder is accepted.
    for (const char* holderName : {"Floors", "NotFloors"}) {
        GameObject* holder = map.findChild(holderName);
        if (!holder) continue;
        for (GameObject* child : holder->children())
            if (child->getBehaviour<GridObject>()) child->detach();
    }
}

}  // namespace

CG_DEFINE_CLASS(GameArchiveManager)

void GameArchiveManager::awake() {
    singleton = this;
}

void GameArchiveManager::onDestroy() {
    // When a newer manager has already taken the place, the older one's end must not clear it.
    if (singleton == this) singleton = nullptr;
}

std::string GameArchiveManager::snapshotMapName(const Archive& snapshot) {
    return prefabNameOf(snapshot, "SceneController");
}

std::string GameArchiveManager::snapshotRootName(const Archive& snapshot) {
    return prefabNameOf(snapshot, "BattleFieldController");
}

void GameArchiveManager::collectBattlefieldData() {
    // A call that comes back here while the parts are being archived would start a second
    // collection inside the first, so it is turned away.
    if (isCollecting) return;
    SceneController* sc = SceneController::SC();
    BattleFieldController* root = BattleFieldController::BC();
    if (!sc || !root) return;
    isCollecting = true;
    // Clears the flag on every way out, exceptions included; otherwise one failed getArchive would
    // block all later collections.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{isCollecting};

    ArchiveValue::Sequence floors, pieces;
    if (GameObject* holder = sc->NotFloorsParentTrans())
        for (GameObject* child : holder->children()) {
            NotFloor* piece = child->getBehaviour<NotFloor>();
            // A piece on its way out (or not yet in) is not where the grid says: leave it out.
            if (!piece || piece->IsThisDestroyed() || !piece->IsInBattleField()) continue;
            // The grid cell must point back at this very piece. If two pieces both give (2, 3) as
            // their position, only the one the grid holds there is recorded, so a rebuilt battle
            // does not get two pieces for one cell.
            if (NotFloorsController::notFloors().get(piece->gridPosition.x, piece->gridPosition.y) != piece)
                continue;
            pieces.emplace_back(piece->getArchive());
        }
    if (GameObject* holder = sc->FloorsParentTrans())
        for (GameObject* child : holder->children())
            if (Floor* floor = child->getBehaviour<Floor>(); floor && !floor->IsThisDestroyed())
                floors.emplace_back(floor->getArchive());

    // Written only on a change: the store writes its file on every change.
    if (PersistentGameData::LatestAchiveMapName() != sc->prefabName)
        PersistentGameData::setLatestAchiveMapName(sc->prefabName);

    Archive snapshot;
    snapshot.Add("Floors", ArchiveValue(std::move(floors)));
    snapshot.Add("NotFloors", ArchiveValue(std::move(pieces)));
    snapshot.Add("SceneController", ArchiveValue(sc->getArchive()));
    PlayerHealthsPanel* health = PlayerHealthsPanel::Single();
    // Without the panel an empty record goes in, because loading demands that the key is present.
    // The deck below is treated the same way.
    snapshot.Add("PlayerHealthsPanel", ArchiveValue(health ? health->getArchive() : Archive()));
    snapshot.Add("HandbookPanel", ArchiveValue(handbookArchive()));
    snapshot.Add("BattleFieldController", ArchiveValue(root->getArchive()));
    DeckPanel* deck = DeckPanel::Single();
    snapshot.Add("DeckPanel", ArchiveValue(deck ? deck->getArchive() : Archive()));
    // Assigned last, so an exception during the collection leaves the previous snapshot intact.
    archiveWillSave = std::move(snapshot);
}

void GameArchiveManager::saveBattlefieldArchiveToFile() {
    saveBattlefieldArchiveToFile(GameArchiveFiles::BATTLEFIELD_FILE());
}

void GameArchiveManager::saveBattlefieldArchiveToFile(const path& filePath) {
    if (!archiveWillSave) throw GameError("no battlefield snapshot to write to " + filePath.string());
    GameArchiveFiles::saveJson(archiveWillSave->toJson(), filePath);
}

void GameArchiveManager::cleanBattlefieldArchive() {
    GameArchiveFiles::cleanFile(GameArchiveFiles::BATTLEFIELD_FILE());
}

void GameArchiveManager::loadBattlefieldArchive(BattleFieldController& root) {
    loadBattlefieldArchiveByPath(root, GameArchiveFiles::BATTLEFIELD_FILE());
}

// Works in two halves: up to the piece records it only reads and checks, and from the battle
// root's restoration on it changes the battle. A failure in the second half leaves a partly
// rebuilt battle, which the caller has to deal with.
void GameArchiveManager::loadBattlefieldArchiveByPath(BattleFieldController& root, const path& filePath) {
    std::optional<Archive> loaded = GameArchiveFiles::loadToArchive(filePath);
    if (!loaded) throw GameError("没有战场信息存档文件可以读取");
    // Every reference and record pointer below leads into this field, so it must not be replaced
    // by another collection or load before the rebuild ends. It also remains set when a later
    // check throws.
    archiveWillSave = std::move(loaded);
    const Archive& snapshot = *archiveWillSave;

    // Everything is checked that can be before the battle changes.
    for (std::string_view key : kBattlefieldSnapshotKeys)
        if (!snapshot.find(std::string(key))) throw GameError("the snapshot has no " + std::string(key));
    const std::string rootName = snapshotRootName(snapshot);
    if (rootName != root.prefabName)
        throw GameError("the snapshot belongs to the battle " + rootName + ", not to " + root.prefabName);
    const std::string mapName = snapshotMapName(snapshot);
    const Template* map = ResourceLoader::getPrefabNoWarning(mapName);
    if (!map || !map->component<SceneController>())
        throw GameError("the snapshot's map " + mapName + " is not in the content");
    // Gathered before anything is changed, so that a malformed element in either list throws while
    // the battle is still untouched.
    std::vector<const Archive*> floors = records(snapshot, "Floors");
    std::vector<const Archive*> pieces = records(snapshot, "NotFloors");

    root.initializeByArchive(section(snapshot, "BattleFieldController"));

    // The map without its authored floors and pieces; it wakes up as the battle's controller.
    std::unique_ptr<GameObject> copy = map->instantiate();
    // Done while the copy is still detached, so the authored floors and pieces never stand under
    // the battle root beside the restored ones.
    clearGrid(*copy);
    GameObject& placed = root.gameObject().addChild(std::move(copy));
    SceneController* sc = placed.getBehaviour<SceneController>();
    // The restoring below works on sc while other code, such as collectBattlefieldData, asks SC().
    // If an older controller still held that place, the two would work on different maps.
    if (!sc || SceneController::SC() != sc) throw GameError("the map " + mapName + " did not become the battle");
    if (GameObject* introductions = sc->GameIntroductions()) introductions->setActive(false);

    sc->initializeByArchive(section(snapshot, "SceneController"));
    // Floors go in before pieces, each list in its saved order.
    for (const Archive* floor : floors) sc->restoreGridObject(*floor);
    for (const Archive* piece : pieces) sc->restoreGridObject(*piece);

    if (PlayerHealthsPanel* health = PlayerHealthsPanel::Single()) {
        health->initializeByArchive(section(snapshot, "PlayerHealthsPanel"));
        // The values are restored already; passing them through their setters again runs whatever
        // the setters do besides storing.
        health->setPlayerShield(health->PlayerShield());
        health->setHealthValue(health->HealthValue());
    }
    restoreHandbook(section(snapshot, "HandbookPanel"));
    if (DeckPanel* deck = DeckPanel::Single()) deck->initializeByArchive(section(snapshot, "DeckPanel"));

    // Comes last so that listeners find the board, the panels and the deck restored. The reloaded
    // flag follows it and is therefore set only when no step threw.
    root.gameObject().broadcast("loadObjectOnLoadArchive");
    reloaded = true;
}

}  // namespace cg
