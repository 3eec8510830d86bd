#pragma once
// The game's composition of the battle's hooks: every hook that the battle, the turn cycle and the
// battle root call (battle/battle_hooks.h, battle/turns/turn_hooks.h) is set here to the part of
// the game that provides it (snapshots, scene flow, profile, unlocks). A battle refuses to start
// while any of them is unset.
namespace cg {

void wireGameHooks();
void unwireGameHooks();

}  // namespace cg
