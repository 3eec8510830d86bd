#pragma once
// FlyAndFlyTouch: each goal piece flies in `direction` until it leaves the grid, touching the
// roles it passes. One flight per goal, started on the scene controller and waited for: the piece
// comes to the front of the drawing order, then steps one cell at a time (a move over the fill
// time, and a wait of the fill time). On a cell without a floor it is destroyed; on a cell whose
// piece carries Role that piece joins the record's FlyToucheders and OnNotFloorFlyTouch is raised
// (on the scene controller) and waited for. Only the shown position moves: the flyer keeps its
// cell until it is destroyed and the pieces flown over stay where they are.
//
// Named fields: direction.
#include "abilities/ability/effection.h"
#include "core/enums/directions.h"

namespace cg {

class NotFloor;

class FlyAndFlyTouch : public Effection {
    CG_CLASS(FlyAndFlyTouch, Effection)
  public:
    Directions direction = Directions::Up;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
    // The flight of one piece.
    static Task fly(Weak<NotFloor> piece, Directions direction);

    static void describe(ClassBuilder<FlyAndFlyTouch>& c);
};

}  // namespace cg
