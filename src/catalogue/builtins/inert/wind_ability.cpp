/*
 * An ability whose reaction is just an empty task.
 */
#include "catalogue/builtins/inert/wind_ability.h"

namespace cg {

CG_DEFINE_CLASS(WindAbility)

Task WindAbility::invokeAbility(EventData&) {
    return Task{};
}

}  // namespace cg
