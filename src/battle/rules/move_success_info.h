#pragma once
// MoveSuccessInfo: the answer to "may this piece move onto this floor", one flag per condition.
// Whether the move energy covers the cost is read from the scene controller when it is asked.
#include <string>

#include "battle/rules/success_info.h"

namespace cg {

struct MoveSuccessInfo : SuccessInfo {
    bool IsNotFloorMoveable = false;
    bool IsFloorReceiveMove = false;
    bool IsDestNotFloorReceiveMove = false;
    int MoveEnergyCost = 0;
    bool OtherReason = true;

    // The scene controller's move energy covers MoveEnergyCost (no controller: false).
    bool IsMoveEnergyEnough() const;
    bool IsSuccess() const override;
    // "不能移动此单位", "不能移动到此地板上", "不能移动到此棋子上", then "移动力不够", else the record's own
    // message.
    std::string Message() const override;
};

}  // namespace cg
