/*
 * Turns the stored condition flags into a verdict and a text, and describes the fields for the
 * record system. Unlike a move's energy check, both energy conditions are plain flags here,
 * settled before the verdict is asked.
 */
#include "battle/rules/put_card_success_info.h"

namespace cg {

bool PutCardSuccessInfo::IsSuccess() const {
    return IsDestFloorReceivePut && IsDestNotFloorReceivePut && IsCardMovable && IsPutEnergyEnough &&
           IsMoveEnergyEnough && OtherReason;
}

std::string PutCardSuccessInfo::Message() const {
    // The order decides which text wins: with IsCardMovable and IsPutEnergyEnough both false, the
    // card's text is returned.
    if (!IsDestFloorReceivePut) return "不能放置在此地板上";
    if (!IsDestNotFloorReceivePut) return "不能放置在此棋子上";
    if (!IsCardMovable) return "此棋子不能移动";
    if (!IsPutEnergyEnough) return "放置力不够";
    if (!IsMoveEnergyEnough) return "移动力不够";
    return message;
}

void PutCardSuccessInfo::describe(RecordBuilder<PutCardSuccessInfo>& r) {
    using P = PutCardSuccessInfo;
    // The inherited members need the casts, since their pointers have SuccessInfo as class type.
    r.name("PutCardSuccessInfo")
        .field("isSuccess", static_cast<bool P::*>(&SuccessInfo::isSuccess))
        .field("message", static_cast<std::string P::*>(&SuccessInfo::message))
        .field("IsDestFloorReceivePut", &P::IsDestFloorReceivePut)
        .field("IsDestNotFloorReceivePut", &P::IsDestNotFloorReceivePut)
        .field("IsCardMovable", &P::IsCardMovable)
        .field("IsPutEnergyEnough", &P::IsPutEnergyEnough)
        .field("IsMoveEnergyEnough", &P::IsMoveEnergyEnough)
        .field("MoveEnergyCost", &P::MoveEnergyCost)
        .field("PutEnergyCost", &P::PutEnergyCost)
        .field("OtherReason", &P::OtherReason);
}

}  // namespace cg
