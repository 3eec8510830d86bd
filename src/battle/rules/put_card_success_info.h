#pragma once
// PutCardSuccessInfo: the answer to "may this card be put on this floor", one flag per condition.
// The put rules fill it; the put-cost calculators may change its verdict fields (OtherReason,
// with the message saying why).
//
// This holds the record's fields and its verdict; the rules that fill it come with the put rules.
#include <string>

#include "battle/rules/success_info.h"
#include "platform/field_kind.h"
#include "platform/record_info.h"

namespace cg {

struct PutCardSuccessInfo : SuccessInfo {
    bool IsDestFloorReceivePut = false;
    bool IsDestNotFloorReceivePut = false;
    bool IsCardMovable = false;
    bool IsPutEnergyEnough = false;
    bool IsMoveEnergyEnough = false;
    int MoveEnergyCost = 0;
    int PutEnergyCost = 0;
    bool OtherReason = true;

    // All five condition flags and OtherReason.
    bool IsSuccess() const override;
    // The message of the first failing condition, else the record's own message.
    std::string Message() const override;

    static void describe(RecordBuilder<PutCardSuccessInfo>& r);
};

}  // namespace cg
