#pragma once
// Battles played through the engine's pointer, as the player plays them: press, moves and
// release in world coordinates, one frame apart. Announced events are recorded as labels
// ("OnManualExchange", "BeforeGridMove Knight", ...).
#include <string>
#include <vector>

#include "battle_scene.h"

namespace cg::test {

class PointerGestureTest : public BattleSceneTest {
  protected:
    // Press at `from`, `steps` equal moves to `to` (a frame after each), release at `to`, then
    // run until the started actions are over.
    void gesture(Vec2 from, Vec2 to, int steps = 5);
    // Press and release at one point, a frame apart.
    void click(Vec2 at) { gesture(at, at, 0); }
    // Records these keys as labels; grid moves, touches and clicks name their first piece.
    void label(const std::vector<EventEnums>& keys);

    std::vector<std::string> labels;
};

}  // namespace cg::test
