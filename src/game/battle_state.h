#pragma once
// The battle as the driver reports it: one JSON object with the scene, the clock and, while a
// battle lives, its turn, phase, energies, health, waves, copper, grid, hand and piles.
#include <nlohmann/json.hpp>

namespace cg {

class Engine;
class GameObject;
class NotFloor;

// The state of the running game (docs/DRIVER.md lists the keys).
nlohmann::json battleState(Engine& engine);

// An object's world position as [x, y].
nlohmann::json worldPoint(const GameObject& object);

// One piece: name, camp, power, recoverPower, level, useTimes, tags, abilities, sleep, freeze;
// with its cell (x, y) and its world position ("world") when `withCell`.
nlohmann::json pieceState(NotFloor& piece, bool withCell);

}  // namespace cg
