#pragma once
// PlaySession: the game that a person plays through a front end (the desktop client, the terminal
// game). It opens the menu scene "Start" (or enters and starts the battle named by map and battle
// root), and turns the player's actions into the engine's pointer events (one event per
// frame, as a hand on a screen would) or into the display's buttons.
#include <deque>
#include <optional>
#include <string>

#include "game/battle_entry.h"
#include "game/game_process.h"
#include "game/pointer_step.h"
#include "platform/vec.h"

namespace cg {

// The map, the battle root and the start relic, as the battle entry takes them.
using PlayTarget = BattleEntry;

// The battle a front end opens when none is named, until the menus exist: the rogue run's first
// stage ("RogueMap_Theme1_Chapter1_Stage1" under the battle root "Stage_Rogue") when the content
// has it; else the first active stage template in load order, with the battle root named
// "BattleRoot" (else the first template carrying a BattleFieldController). Nothing when the
// content has no stage or no battle root.
std::optional<PlayTarget> firstBattle();

// The battle named by map and battle root, else firstBattle(); a GameError when the content holds
// none.
PlayTarget chooseBattle(const std::optional<std::string>& map, const std::optional<std::string>& stage);

// What a player's game (desktop or terminal) opens at launch: the named battle, else nothing (the
// menu scene "Start").
std::optional<PlayTarget> launchTarget(const std::optional<std::string>& map, const std::optional<std::string>& stage);
// A player's game options: the game keeps its log file in the data root.
GameOptions playerGameOptions(GameOptions options);

class PlaySession {
  public:
    // Enters and starts the battle; an unknown map or root is a GameError.
    PlaySession(GameProcess& process, const PlayTarget& target);
    // Without a target: opens the menu scene "Start", as the application's launch does.
    PlaySession(GameProcess& process, const std::optional<PlayTarget>& target);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    Engine& engine() { return process_.engine(); }
    // Whether the menu scene "Start" is the active one.
    bool inMenu();

    // Where the player touches a cell of the grid and a slot of the hand (world points).
    static Vec2 cellPoint(Vec2i cell);
    static std::optional<Vec2> slotPoint(int slot);

    // Queued pointer gestures, played one event per frame by beforeFrame().
    void click(Vec2 world);
    void drag(Vec2 from, Vec2 to);
    bool gesturePending() const { return !steps_.empty(); }
    // A click on the active interface element named `name` (a menu or pause panel button); false
    // when there is none.
    bool pressButton(const std::string& name);
    // The display's buttons; refused (false) while a modal panel or window shows, as the pointer
    // would not reach them.
    bool nextTurn();
    bool giveUp();
    // Whether the player asked the game to end (the end window's quit button).
    bool quitRequested() const { return quitRequested_; }
    // Call once before each engine frame.
    void beforeFrame();

  private:
    void enterTarget(const PlayTarget& target);

    GameProcess& process_;
    std::deque<PointerStep> steps_;
    bool quitRequested_ = false;
};

}  // namespace cg
