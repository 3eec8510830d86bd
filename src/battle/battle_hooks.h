#pragma once
// What the grid, the pieces and the battle root ask of the parts of the game that are built
// elsewhere: the turn change (tests), the snapshot restore, the scene flow, blessings, relics and
// the profile. The game's composition (src/game) sets every hook; a battle root that finds one
// unset refuses to start (a missing part of the game is an error, never a silent no-op).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/task.h"

namespace cg {

class BattleFieldController;
class SceneController;

struct BattleHooks {
    // Tests: replaces the turn change that letNextTurn starts (unset in the game).
    static inline std::function<Task(SceneController&)> letNextTurn;

    // Snapshot: rebuilds the battle under the root from the snapshot file; throws on failure.
    // Unset: the restore fails with an error (and the failure path runs).
    static inline std::function<void(BattleFieldController& root, const std::string& path)> restoreSnapshot;
    // Scene flow: the forced return to the start scene with a message for the interlude.
    // Unset: a warning.
    static inline std::function<void(const std::string& message)> forceReturnToStart;

    // Forever blessings: the template name of each owned blessing with its owned count.
    // Unset: none.
    static inline std::function<std::vector<std::pair<std::string, int>>()> ownedForeverBlessings;
    // Relic panel: gives the start relic of that template name. Unset: a warning.
    static inline std::function<void(const std::string& prefabName)> addStartRelic;

    // Leaving the battle: the battlefield snapshot written to its file, the way to the start
    // scene, the guide of that name, and the battle scene loaded again (restart). Unset: a warning.
    static inline std::function<void()> saveBattlefieldArchiveToFile;
    static inline std::function<void()> gotoStartScene;
    static inline std::function<void(const std::string& guideName)> gotoGuide;
    static inline std::function<void()> reloadBattleScene;
    // The end windows: the next adventure stage (set only while there is one) and quitting the
    // game (set by a front end that can quit). Unset: the window hides that button.
    static inline std::function<void()> gotoNextAdventureStage;
    static inline std::function<void()> quitGame;
    // Profile: the latest saved map name. Unset: not remembered.
    static inline std::function<void(const std::string& prefabName)> setLatestAchiveMapName;

    // The hooks the game's composition must set (all but the tests' letNextTurn) that are not
    // set, by name. A battle refuses to start while any is missing.
    static std::vector<std::string> unset() {
        std::vector<std::string> names;
        auto check = [&names](bool set, const char* name) {
            if (!set) names.emplace_back(name);
        };
        check(static_cast<bool>(restoreSnapshot), "BattleHooks::restoreSnapshot");
        check(static_cast<bool>(forceReturnToStart), "BattleHooks::forceReturnToStart");
        check(static_cast<bool>(ownedForeverBlessings), "BattleHooks::ownedForeverBlessings");
        check(static_cast<bool>(addStartRelic), "BattleHooks::addStartRelic");
        check(static_cast<bool>(saveBattlefieldArchiveToFile), "BattleHooks::saveBattlefieldArchiveToFile");
        check(static_cast<bool>(gotoStartScene), "BattleHooks::gotoStartScene");
        check(static_cast<bool>(gotoGuide), "BattleHooks::gotoGuide");
        check(static_cast<bool>(reloadBattleScene), "BattleHooks::reloadBattleScene");
        check(static_cast<bool>(setLatestAchiveMapName), "BattleHooks::setLatestAchiveMapName");
        return names;
    }

    static void reset() {
        ownedForeverBlessings = nullptr;
        addStartRelic = nullptr;
        saveBattlefieldArchiveToFile = nullptr;
        gotoStartScene = nullptr;
        gotoGuide = nullptr;
        reloadBattleScene = nullptr;
        setLatestAchiveMapName = nullptr;
        gotoNextAdventureStage = nullptr;
        quitGame = nullptr;
        letNextTurn = nullptr;
        restoreSnapshot = nullptr;
        forceReturnToStart = nullptr;
    }
};

}  // namespace cg
