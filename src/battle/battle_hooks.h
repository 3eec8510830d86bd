#pragma once
// What the grid, the pieces and the battle root ask of the parts of the game that are built
// elsewhere: the turn change (tests), the snapshot restore, the scene flow, blessings, relics and
// the profile. Each hook is set by the class that provides it while its object lives; an unset hook
// means that part is not there, and each caller says what it does then.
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
