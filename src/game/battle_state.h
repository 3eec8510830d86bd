#pragma once
// The battle as the driver reports it: one JSON object with the scene, the clock and, while a
// battle lives, its turn, phase, energies, health, waves, copper, grid, hand and piles.
#include <nlohmann/json.hpp>

namespace cg {

class Engine;
class NotFloor;

// The state of the running game (docs/DRIVER.md lists the keys).
nlohmann::json battleState(Engine& engine);

// One piece: name, camp, power, recoverPower, level, useTimes, tags, abilities, sleep, freeze;
// with its cell (x, y) when `withCell`.
nlohmann::json pieceState(NotFloor& piece, bool withCell);

}  // namespace cg
