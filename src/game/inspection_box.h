#pragma once
// The desktop's inspection box: what a piece or a hand card is (the lines of inspectPiece) in a
// panel over the battle, shown while the pointer hovers over it without a button, or once a press
// has stayed on it, without moving, for kHoldSeconds. It goes when the pointer leaves, moves off
// the press or is released. The box is interface objects under its own Canvas in the battle scene
// (the renderer draws it, the driver's interface listing shows it); it has no collider, so the
// press, the drag and the release reach the game exactly as without it.
#include <string>
#include <vector>

#include "platform/vec.h"
#include "platform/object.h"

namespace cg {

class Engine;
class GameObject;
class NotFloor;

class InspectionBox {
  public:
    static constexpr float kHoldSeconds = 0.5f;
    // Hovering: the box shows at once. Moving more than this from the press cancels a hold.
    static constexpr float kHoldSlack = 0.1f;

    // Once a frame, after the engine's tick: where the pointer is, whether it is over the window.
    void update(Engine& engine, float seconds, bool pointerInside);

    // The piece inspected now, or nullptr; the lines shown.
    const NotFloor* shown() const;
    const std::vector<std::string>& lines() const { return lines_; }

    // The piece or card under a world point, or nullptr: the piece on a floor counts for the floor.
    static NotFloor* pieceAt(Vec2 world);

  private:
    void show(Engine& engine, NotFloor& piece, Vec2 pointer);
    void hide(Engine& engine);

    bool wasPressed_ = false;
    Vec2 pressAt_{};
    float heldFor_ = 0;
    bool holdCancelled_ = false;
    Weak<NotFloor> shown_;
    std::vector<std::string> lines_;
};

}  // namespace cg
