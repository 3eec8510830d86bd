#pragma once
// BattleDriver: plays the running game as a player would, without a screen. Pieces, cards and
// floors are reached through the engine's pointer input (press, move and release in world
// coordinates, one per frame), so every gesture takes the road a finger takes; the next-turn
// button, giving up the turn and the back key call what those controls call.
//
// Every action first checks its arguments and throws a GameError (changing nothing) when they do
// not fit the battle; then it acts and runs the frame loop until the game waits only for the
// player (settle). Refusals by the game's own rules are shown through the player hinter.
#include <string>
#include <vector>

#include "game/battle_entry.h"
#include "game/pointer_step.h"
#include "platform/vec.h"

namespace cg {

class Engine;
class SceneController;

class BattleDriver {
  public:
    // Frames one settle may run before it gives up.
    static constexpr int kSettleFrames = 20000;

    explicit BattleDriver(Engine& engine) : engine_(engine) {}

    // Enters the battle; with `start`, calls gameStart unless something else started it.
    void enter(const BattleEntry& entry, bool start);
    // Loads the menu scene "Start", as the application's launch does.
    void startScene();
    // What the menu's continue button does (SceneFlow::continueGame). Refused when the menu
    // would not offer it (no battlefield file, no tutorial stage left).
    void continueGame();

    // A click on the floor of the cell (the card of the cell's column is put there).
    void put(Vec2i cell);
    // Drags the card of the hand slot onto the floor of the cell.
    void putDrag(int slot, Vec2i cell);
    // Drags the piece on `from` onto the floor of `to`.
    void move(Vec2i from, Vec2i to);
    // Presses and releases on the piece of the cell without moving.
    void click(Vec2i cell);
    // Raw pointer steps, one per frame.
    void pointer(const std::vector<PointerStep>& steps);
    void nextTurn();
    void giveUpTurn();
    // Presses the interface element whose scene object is named `name`, through the pointer.
    void pressButton(const std::string& name);
    // "Escape": the back key.
    void key(const std::string& name);

    // Runs frames until nothing is pending and the player may act, at most kSettleFrames; false
    // when the bound was reached first.
    bool settle();
    // Whether the last action's settle finished within the bound.
    bool settled() const { return settled_; }

    // The live battle's controller; a GameError when there is none.
    SceneController& battle() const;

  private:
    Vec2 floorPoint(Vec2i cell) const;
    Vec2 piecePoint(Vec2i cell) const;
    void gesture(const std::vector<PointerStep>& steps);

    Engine& engine_;
    bool settled_ = true;
};

}  // namespace cg
