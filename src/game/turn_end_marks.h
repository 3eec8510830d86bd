#pragma once
// The desktop's turn-end preview over the battle: each cell a piece will attack at the turn end
// framed in red, and the preview's other lines (what reaches the bottom row and costs, the next
// wave) in a panel over the header, all from previewTurnEnd(). It shows while a card or a piece
// is dragged and while the display's "预览" button is held. Interface objects under their own
// Canvas in the battle scene, so the renderer draws them and the driver's listing shows them.
#include <vector>

#include "platform/vec.h"

namespace cg {

class Engine;

class TurnEndMarks {
  public:
    // Once a frame, after the engine's tick: adds the "预览" button to a battle that lacks it, then
    // shows or hides the preview for the pointer's gesture.
    void update(Engine& engine);

    bool showing() const { return showing_; }
    const std::vector<Vec2i>& markedCells() const { return cells_; }

  private:
    bool showing_ = false;
    bool wasPressed_ = false;
    bool pressOnPiece_ = false;
    std::vector<Vec2i> cells_;
};

}  // namespace cg
