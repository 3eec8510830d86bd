#pragma once
// The hand's last-put badges: over each hand card whose put would spend the last put energy (and so
// end the turn) a small "末" badge, kept in step with the hand once a frame. The badges are
// interface objects under their own Canvas in the battle scene, so the renderer draws them and the
// driver's interface listing shows them; they take no pointer, so a press goes to the card beneath.
#include <vector>

namespace cg {

class Engine;
class GameObject;

// Shows, moves or hides the badges to match the hand now; nothing outside a battle.
void updateLastPutMarks(Engine& engine);

// The badges shown now (for tests and the driver): one per marked card, in slot order.
std::vector<const GameObject*> shownLastPutMarks(Engine& engine);

}  // namespace cg
