/*
 * Registers a marker ability whose reaction throws at the call itself, not when awaited.
 */
#include "catalogue/attack/attack_back.h"

#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(AttackBack)

Task AttackBack::invokeAbility(EventData&) {
    throw GameError("");
}

}  // namespace cg
