#pragma once
// Entering a battle from outside the menus (the driver, the simulator, the desktop client's
// --map): what the scene flow's gotoMainScene does. The battle scene "Main" holds the scene's
// application controller and the stage instantiator; entering chooses the stage, the battle root
// and the start relic, then loads that scene and runs it until the battle root and its stage live.
#include <optional>
#include <string>

namespace cg {

class Engine;

struct BattleEntry {
    std::string map;                   // the stage template (its root carries a SceneController)
    std::string stage;                 // the battle root template; used when the map names none
    std::optional<std::string> relic;  // the start relic's template name
};

// Registers the builder of the battle scene "Main" on the engine: its application controller,
// the stage instantiator, the snapshot manager and the starter of battles entered from the menu.
void registerBattleScene(Engine& engine);
// Registers the builder of the menu scene "Start".
void registerStartScene(Engine& engine);

// Checks the entry's templates as enterBattle does (the same GameError texts), changing nothing.
void checkBattleEntry(const BattleEntry& entry);

// Enters the battle and returns once its stage exists (the battle is not started: gameStart is
// the caller's). An unknown map or battle root, a map without a scene controller or a root
// without a battle field controller is a GameError and leaves the current scene as it was.
void enterBattle(Engine& engine, const BattleEntry& entry);

// Starts the entered battle (gameStart: the first deal and the first turn) unless it has started
// or is starting already (the application controller holds "PrepareStep"). True when it started
// it now; false for that or without a battle.
bool startBattleUnlessStarted();

}  // namespace cg
