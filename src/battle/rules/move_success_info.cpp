/*
 * Judges a move from stored flags and the scene controller's present energy, so the verdict may
 * change between two calls.
 */
#include "battle/rules/move_success_info.h"

#include "battle/scene_controller.h"

namespace cg {

bool MoveSuccessInfo::IsMoveEnergyEnough() const {
    SceneController* sc = SceneController::SC();
    return sc && sc->moveEnergy >= MoveEnergyCost;
}

bool MoveSuccessInfo::IsSuccess() const {
    return IsNotFloorMoveable && IsFloorReceiveMove && IsDestNotFloorReceiveMove && IsMoveEnergyEnough() &&
           OtherReason;
}

std::string MoveSuccessInfo::Message() const {
    if (!IsNotFloorMoveable) return "不能移动此单位";
    if (!IsFloorReceiveMove) return "不能移动到此地板上";
    if (!IsDestNotFloorReceiveMove) return "不能移动到此棋子上";
    if (!IsMoveEnergyEnough()) return "移动力不够";
    // Also reached when OtherReason alone is false, so whoever clears it supplies the text.
    return message;
}

}  // namespace cg
