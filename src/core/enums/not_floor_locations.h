#pragma once
// Where a piece is: on the battlefield, in the hand, in a pile or kept aside.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class NotFloorLocations {
    BattleField = 0,
    CardsPanel = 1,
    WillDraw = 2,
    Discarded = 3,
    SpecialPrefab = 4
};

template <>
struct EnumInfo<NotFloorLocations> {
    static constexpr std::string_view typeName = "NotFloorLocations";
    static constexpr EnumEntry<NotFloorLocations> entries[] = {
        {NotFloorLocations::BattleField, "BattleField"},
        {NotFloorLocations::CardsPanel, "CardsPanel"},
        {NotFloorLocations::WillDraw, "WillDraw"},
        {NotFloorLocations::Discarded, "Discarded"},
        {NotFloorLocations::SpecialPrefab, "SpecialPrefab"}};
};

}  // namespace cg
