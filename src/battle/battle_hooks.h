#pragma once
// What the grid, the pieces and the battle root ask of the parts of the battle that are built
// elsewhere: the hand and its piles, the stage deck panel, the turn cycle and the snapshot
// restore. Each hook is set by the class that provides it while its object lives; an unset hook
// means that part is not there, and each caller says what it does then.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/enums/put_card_types.h"
#include "platform/task.h"
#include "platform/vec.h"

namespace cg {

class Archive;
class BattleFieldController;
class GameObject;
class NotFloor;
class SceneController;

struct BattleHooks {
    // Hand: the card in the slot of a column, or nullptr. Unset: no card.
    static inline std::function<NotFloor*(int column)> getSameXCard;
    // Hand: puts the card of the slot in the cell's column onto that cell. Unset: nothing is put.
    static inline std::function<Task(Vec2i cell, PutCardTypes type)> putSameXCard;
    // Hand: takes a piece into the discard pile (re-parents it and gives it its location).
    // Unset: a piece going back to the stage deck is destroyed once it has left the battlefield.
    static inline std::function<void(NotFloor& piece)> addCardToDiscardedCards;
    // Hand and deck: the deck, the draw pile and the discard pile, in that order, for name lookups.
    // Unset: only the battlefield is searched.
    static inline std::function<std::vector<GameObject*>()> cardPiles;
    // Hand: plays its card-landing sound (cardFallToGroundAudio). Unset: no sound.
    static inline std::function<void()> playCardFallToGroundAudio;
    // Hand: its own record for the stage's snapshot, and its restore. Unset: not saved.
    static inline std::function<Archive()> cardsPanelArchive;
    static inline std::function<void(const Archive&)> cardsPanelRestore;

    // Stage deck panel: the world position of its button and its shake. Unset: (0, 0), no shake.
    static inline std::function<Vec2()> stageDeckButtonPosition;
    static inline std::function<void()> stageDeckButtonShake;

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
        getSameXCard = nullptr;
        putSameXCard = nullptr;
        addCardToDiscardedCards = nullptr;
        playCardFallToGroundAudio = nullptr;
        cardPiles = nullptr;
        cardsPanelArchive = nullptr;
        cardsPanelRestore = nullptr;
        stageDeckButtonPosition = nullptr;
        stageDeckButtonShake = nullptr;
        letNextTurn = nullptr;
        restoreSnapshot = nullptr;
        forceReturnToStart = nullptr;
    }
};

}  // namespace cg
