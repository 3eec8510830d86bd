#pragma once
// CalculateMoveEnergyCostData: the move energy cost of a move being worked out by the calculators
// (CalculateMoveEnergyCost). Cost starts as the grid distance between the floors, or 1 when that
// distance is above 0 and the mover may fly; calculators may change it.
#include "battle/events/record_refs.h"
#include "events/event_data.h"

namespace cg {

class CalculateMoveEnergyCostData : public EventData {
    CG_CLASS(CalculateMoveEnergyCostData, EventData)
  public:
    Weak<NotFloor> WhoMove;
    Weak<Floor> FromFloor;
    Weak<Floor> DestFloor;
    int Cost = 0;

    // MovingPiece and MoveDestOccupant.
    std::optional<std::uint64_t> subjectId(EventSubject subject) const override;

    static void describe(ClassBuilder<CalculateMoveEnergyCostData>& c);
};

}  // namespace cg
