#pragma once
// The player's actions a bot may choose in a battle: the puts and moves that the put and move
// rules allow now (asked through the scene controller's own checks), and the next-turn button.
// Acting goes through the BattleDriver, so a bot's action takes the player's road.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/vec.h"

namespace cg {

class BattleDriver;
class SceneController;

struct SimAction {
    enum class Kind { Put, PutDrag, Move, NextTurn };
    Kind kind = Kind::NextTurn;
    int slot = 0;   // Put and PutDrag: the hand slot
    Vec2i from{};   // Move: the piece's cell
    Vec2i to{};     // Put, PutDrag and Move: the floor's cell
    int score = 0;  // the greedy policy's value of the action

    // The action as a driver request ({"cmd":"put",...}).
    nlohmann::json request() const;
    // Whether the two actions make the same driver request (the score aside).
    bool sameRequest(const SimAction& other) const;
};

// Every allowed action, in a fixed order: puts by slot and floor, drag-puts (when the stage
// allows them), moves by piece and floor, then the next turn (always last). Moves of a piece that
// may not move are not checked one by one unless a move-cost calculator answers for them;
// `fullChecks` checks every piece against every floor (the same list and the same calculator
// calls, only slower: tests compare the two).
std::vector<SimAction> legalActions(SceneController& sc, bool fullChecks = false);

// Carries the action out through the driver.
void perform(BattleDriver& driver, const SimAction& action);

}  // namespace cg
