#pragma once
// What the battle display asks of the battle classes that own the battle: the scene controller,
// the battle root, the pieces and the main menu. Each link is set by the class that provides it,
// while its object lives (and cleared when it goes); an unset link means that part of the game is
// not there, and each caller says what it does then.
#include <functional>

#include "core/enums/battle_phases.h"
#include "platform/task.h"

namespace cg {

class CoroutineNotifier;
class Extension;
class GameObject;

struct BattleLinks {
    // Scene controller: the fail of the battle (YouFail; it ignores calls once the battle is over).
    // Unset: a warning, and nothing else happens.
    static inline std::function<void()> youFail;
    // Scene controller: the battle phase. Unset: Continue.
    static inline std::function<BattlePhases()> battlePhase;
    // Scene controller: whether a current wave exists (1 <= currentWaveOrder <= WaveCount).
    // Unset: false.
    static inline std::function<bool()> hasCurrentWave;

    // Battle root: the battle's global notifier. Unset (or nullptr): events are not raised, with a
    // warning.
    static inline std::function<CoroutineNotifier*()> globalGameEventsNotifier;

    // Pieces: an enemy striking the heart gives up its cell in the grid table (logical exit), and
    // later fades out and is destroyed. Unset: no logical exit / the enemy's object is destroyed.
    static inline std::function<void(Extension& piece)> logicLeaveGrid;
    static inline std::function<Task(Extension& piece)> fadeOut;

    // Main menu: its hint container while the main menu panel exists, else nullptr. Unset: nullptr.
    static inline std::function<GameObject*()> mainMenuHintContainer;

    // Clears every link (tests).
    static void reset() {
        youFail = nullptr;
        battlePhase = nullptr;
        hasCurrentWave = nullptr;
        globalGameEventsNotifier = nullptr;
        logicLeaveGrid = nullptr;
        fadeOut = nullptr;
        mainMenuHintContainer = nullptr;
    }
};

}  // namespace cg
