#pragma once
// The turn-end preview: what ending the turn now will do, foretold from the game's own rules.
// Each attacker's goal is found by its Attack ability's own search (Attack.chooseAttackGoal), in
// the order the turn end runs them (the notifier's TurnEndEvent listeners), and a strike that
// kills takes its goal out of the searches that follow, as the turn end does. Then the enemies
// on the bottom row that are still standing strike the player's heart, one health each (the
// shield first), and the next row comes down.
//
// Abilities other than the attacks that react at the turn end or to attacks (damage changes,
// shields, new pieces) can change the outcome, and the new top row is drawn at random: the
// preview says so rather than guessing.
#include <string>
#include <vector>

#include "platform/vec.h"

namespace cg {

struct ForetoldStrike {
    Vec2i from, to;
    std::string attacker, goal;  // names in game
    int damage = 0;
    int strikeBack = 0;
    bool kills = false;
    bool killedByStrikeBack = false;
};

struct TurnEndPreview {
    bool battle = false;                  // false without a battle (nothing else is filled)
    std::vector<ForetoldStrike> strikes;  // in the order the turn end makes them
    std::vector<Vec2i> enemiesStriking;   // bottom-row enemies still standing after the strikes
    int healthLoss = 0;                   // health lost to them after the shield
    int shieldLoss = 0;
    std::vector<Vec2i> enemiesNext;       // enemies on the row above, at the bottom next turn
    int turnsToNextWave = -1;             // turn changes until the next wave starts; -1: none
    bool otherReactions = false;          // other abilities react at the turn end or to attacks
    std::vector<std::string> lines() const;  // the preview in plain Chinese
};

// The preview of ending the turn now.
TurnEndPreview previewTurnEnd();

}  // namespace cg
