/*
 * Fills the function slots of BattleHooks and TurnHooks with calls to the archive manager, the
 * scene flow and the persistent data, so the battle can reach them through the slots alone. The
 * hooks hold no state of their own: each looks up what it needs when it is called. wireGameHooks
 * must run before a battle starts, and unwireGameHooks empties the slots again.
 */
#include "game/game_hooks.h"

#include "battle/battle_field_controller.h"
#include "battle/battle_hooks.h"
#include "battle/turns/turn_hooks.h"
#include "core/resource_loader.h"
#include "modes/game_archive_manager.h"
#include "modes/scene_flow.h"
#include "persistence/game_archive_files.h"
#include "persistence/persistent_game_data.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg {
namespace {

// Looked up on each call and not kept, so the manager needs to exist when a hook runs, not when
// the hooks are wired.
GameArchiveManager& manager() {
    GameArchiveManager* m = GameArchiveManager::Singleton();
    if (!m) throw GameError("the battle scene has no GameArchiveManager");
    return *m;
}

// The forever blessings owned: each entry of the blessing file with its "Count".
std::vector<std::pair<std::string, int>> ownedForeverBlessings() {
    std::vector<std::pair<std::string, int>> owned;
    std::optional<Archive> file = GameArchiveFiles::loadToArchive(GameArchiveFiles::FOREVER_BLESSING_FILE());
    if (!file) return owned;
    for (const std::string& name : file->Keys()) {
        auto record = file->get<Archive>(name);
        // A missing record or a missing "Count" reads as 0 and is left out, as are counts below
        // zero. With A at 2, B at 0 and C without a count, the result holds only A with 2.
        int count = record ? record->get<int>("Count").value_or(0) : 0;
        if (count > 0) owned.emplace_back(name, count);
    }
    return owned;
}

void addStartRelic(const std::string& prefabName) {
    BattleFieldController* root = BattleFieldController::BC();
    const Template* relic = ResourceLoader::getPrefabNoWarning(prefabName);
    if (!root || !relic) throw GameError("no battle or no relic template named " + prefabName);
    // Without a holder from RelicsTrans(), the relic goes under a new child "Relics" of the battle
    // root.
    GameObject* holder = root->RelicsTrans();
    relic->instantiate(holder ? *holder : root->gameObject().createChild("Relics"));
}

}  // namespace

void wireGameHooks() {
    BattleHooks::restoreSnapshot = [](BattleFieldController& root, const std::string& path) {
        manager().loadBattlefieldArchiveByPath(root, path);
    };
    BattleHooks::forceReturnToStart = [](const std::string& word) { SceneFlow::gotoStartScene_Force(word); };
    BattleHooks::ownedForeverBlessings = ownedForeverBlessings;
    BattleHooks::addStartRelic = addStartRelic;
    // Only saves; collecting the data is the separate hook collectBattlefieldData.
    BattleHooks::saveBattlefieldArchiveToFile = [] { manager().saveBattlefieldArchiveToFile(); };
    BattleHooks::gotoStartScene = [] { SceneFlow::gotoStartScene(); };
    BattleHooks::gotoGuide = [](const std::string& name) { SceneFlow::gotoGuide(name); };
    BattleHooks::reloadBattleScene = [] { SceneFlow::reloadBattleScene(); };
    BattleHooks::setLatestAchiveMapName = [](const std::string& name) {
        PersistentGameData::setLatestAchiveMapName(name);
    };
    TurnHooks::collectBattlefieldData = [] { manager().collectBattlefieldData(); };
    // Collects before it saves, and names the first-turn file itself, where the plain save hook
    // leaves the file to the manager's default.
    TurnHooks::collectAndSaveFirstTurnBattlefieldData = [] {
        manager().collectBattlefieldData();
        manager().saveBattlefieldArchiveToFile(GameArchiveFiles::BATTLEFIELD_FIRSTTURN_FILE());
    };
    TurnHooks::addWinTimes = [] { PersistentGameData::addWinTimes(); };
    TurnHooks::addFailTimes = [] { PersistentGameData::addFailTimes(); };
}

// Also runs when GameProcess fails during construction, before wireGameHooks was reached, so it
// must work on slots that were not set.
void unwireGameHooks() {
    BattleHooks::reset();
    TurnHooks::reset();
}

}  // namespace cg
