// Attack: choosing the goal along the attack directions.
#include <algorithm>

#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "catalogue/attack/attack.h"
#include "core/utility/directions.h"
#include "core/utility/estimates.h"

namespace cg {

NotFloor* Attack::chooseAttackGoal(const NotFloor& attacker, const std::vector<const NotFloor*>* gone) const {
    // Only the single shape picks a goal by itself; the others attack through touches.
    if (attackRange != AttackRanges::Single) return nullptr;
    for (Directions direction : attackDirections) {
        NotFloor* goal =
            searchGoalAlongDirection(attacker.gridPosition, attacker.camp, direction, attackDistance, gone);
        if (goal && !goal->IsThisDestroyed()) return goal;
    }
    return nullptr;
}

NotFloor* Attack::searchGoalAlongDirection(Vec2i attackerPosition, Camps attackerCamp, Directions direction,
                                           int distance, const std::vector<const NotFloor*>* gone) const {
    SceneController* sc = SceneController::SC();
    if (!sc) return nullptr;
    auto pieceAt = [sc, gone](Vec2i cell) -> NotFloor* {
        NotFloor* piece = sc->getNotFloor(cell);
        if (piece && gone && std::find(gone->begin(), gone->end(), piece) != gone->end()) return nullptr;
        return piece;
    };
    // A cell without a floor (off the grid, or the waiting row above it) ends the search.
    auto hasFloor = [sc](Vec2i cell) { return sc->getFloor(cell) != nullptr; };
    Vec2i cell = attackerPosition;
    for (int step = 0; step < distance; ++step) {
        cell = Utility::getDirectionPointToVector(cell, direction);
        if (!hasFloor(cell)) return nullptr;
        NotFloor* piece = pieceAt(cell);
        if (isAcrossFriend) {
            // Friends are jumped over without counting against the distance.
            const int jumps = sc->xColumn + sc->yRow;
            for (int j = 0; j < jumps && piece && piece->camp == attackerCamp; ++j) {
                cell = Utility::getDirectionPointToVector(cell, direction);
                if (!hasFloor(cell)) return nullptr;
                piece = pieceAt(cell);
            }
        }
        if (isAttackGoal(attackerCamp, piece)) return piece;
    }
    return nullptr;
}

bool Attack::isAttackGoal(const NotFloor& attacker, const NotFloor* goal) const {
    return isAttackGoal(attacker.camp, goal);
}

bool Attack::isAttackGoal(Camps attackerCamp, const NotFloor* goal) const {
    if (!goal || goal->IsThisDestroyed() || !CanAttack() || goal->tags.empty()) return false;
    if (!Utility::estimateSet(goal->tags, SetEstimateSymbols::have1, attackGoalTags)) return false;
    return NotFloor::isOpponent(attackerCamp, goal->camp);
}

}  // namespace cg
