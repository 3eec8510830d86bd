#pragma once
// NotFloorDrag: the pointer handler of a piece or a hand card, attached next to its NotFloor
// (the object also needs a Collider to be pressed). It turns a press, drag and release into one
// of four actions: a click on a grid piece, a move of a grid piece dragged onto another floor, a
// put of a hand card dragged onto a floor, or nothing. The piece follows the pointer while
// pressed, drawn on the layer "Top"; the floor under the pointer shows its selection frame.
//
// A gesture pressed while player control is refused is ignored as a whole, its release included.
// A gesture that moved the piece by 0.1 units or less is a click. The actions start tasks on the
// application controller and return at once.
#include <string>

#include "platform/behaviour.h"
#include "platform/pointer_input.h"
#include "platform/vec.h"

namespace cg {

class Floor;
class NotFloor;
class SoundPlayer;

class NotFloorDrag : public Behaviour, public PointerHandler {
    CG_CLASS(NotFloorDrag, Behaviour)
  public:
    // Moves past this distance from the press position turn the gesture into a drag.
    static constexpr float kDragDistance = 0.1f;
    // Squared world units: a move of exactly 0.1 stays a click wherever the piece stands.
    static constexpr float kRoundingTolerance = 1e-6f;

    // Authored: played once when a drag starts.
    Weak<SoundPlayer> dragSound;

    // The gesture in progress (set at each press).
    Vec2 offset;       // piece position minus pointer position at the press
    Vec2 OriPosition;  // the piece's world position at the press
    bool isClickOrDrag = false;
    bool IsInCardsPanelOrInBattleField = false;  // true for a piece not on the battlefield (a hand card)
    std::string oriSortingLayerName;
    Weak<Floor> currentSelectFloor;
    bool isOver = false;                     // refused while dragging: the rest is ignored
    bool isPlayerControlBeResisted = false;  // refused at the press: the whole gesture is ignored

    // The piece this handler moves (the NotFloor of its object), or nullptr.
    NotFloor* Piece() const;

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

    static void describe(ClassBuilder<NotFloorDrag>& c);

  protected:
    // A gesture cut short (the piece disabled or destroyed) closes what it showed.
    void onDisable() override;

  private:
    void startDragging(NotFloor& piece);
    void selectFloor(Floor* floor);
    void closeDisplays();
    void restoreSortingLayer(NotFloor& piece);
    void releaseOnFloor(NotFloor& piece, Floor& floor, Vec2 pointer);

    bool pressed = false;
};

}  // namespace cg
