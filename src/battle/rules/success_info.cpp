/*
 * Both helpers test the virtual IsSuccess and, on refusal, pass on the virtual Message, so derived
 * answers are honoured.
 */
#include "battle/rules/success_info.h"

#include "battle/display/player_hinter.h"
#include "platform/error.h"

namespace cg {

void SuccessInfo::throwExceptionIfFail() const {
    if (!IsSuccess()) throw GameError(Message());
}

void SuccessInfo::hintPlayerIfFail() const {
    if (!IsSuccess()) PlayerHinter::hintPlayer(Message());
}

}  // namespace cg
