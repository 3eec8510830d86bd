#pragma once
// What the effects need of their goals and owners: the piece behind a goal or an owner, skipping
// what is gone, marked destroyed or not a piece (a floor, a relic).
#include "abilities/ability/effection.h"
#include "battle/not_floor.h"

namespace cg::effect_targets {

inline NotFloor* livePiece(Object* object) {
    auto* piece = dynamic_cast<NotFloor*>(object);
    return piece && !piece->IsThisDestroyed() ? piece : nullptr;
}
inline NotFloor* livePiece(const Weak<GridObject>& goal) {
    return livePiece(goal.get());
}
inline NotFloor* livePiece(const Weak<Entity>& owner) {
    return livePiece(owner.get());
}

}  // namespace cg::effect_targets
