#pragma once
// GetPutOrMoveEventDestGrid: the destination floor of a touch (the second toucher's floor) or of
// a put (the floor at its position), then by getWhatThing that floor, the piece on it, or the hand
// card of the slot of its column. Any other record gives nothing.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetPutOrMoveEventDestGrid : public GoalGetter {
    CG_CLASS(GetPutOrMoveEventDestGrid, GoalGetter)
  public:
    enum class GetWhat { Floor = 0, NotFloor = 1, SameXCard = 2 };

    GetWhat getWhatThing = GetWhat::Floor;

    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<GetPutOrMoveEventDestGrid>& c);
};

template <>
struct EnumInfo<GetPutOrMoveEventDestGrid::GetWhat> {
    static constexpr std::string_view typeName = "GetPutOrMoveEventDestGrid.GetWhat";
    static constexpr EnumEntry<GetPutOrMoveEventDestGrid::GetWhat> entries[] = {
        {GetPutOrMoveEventDestGrid::GetWhat::Floor, "Floor"},
        {GetPutOrMoveEventDestGrid::GetWhat::NotFloor, "NotFloor"},
        {GetPutOrMoveEventDestGrid::GetWhat::SameXCard, "SameXCard"}};
};

}  // namespace cg
