/*
 * Registers the record's single field and turns the three-state number into a bool, throwing for
 * every number other than 1 and -1.
 */
#include "core/int_bool.h"

#include <fmt/format.h>

#include "platform/error.h"
#include "platform/field_kind.h"

namespace cg {

void IntBool::describe(RecordBuilder<IntBool>& r) {
    r.name("IntBool").field("value", &IntBool::value);
}

IntBool::operator bool() const {
    if (value == 1) return true;
    if (value == -1) return false;
    if (value == 0) throw GameError("未设置");
    throw GameError(fmt::format("IntBool holds {}, which is none of 1, -1 and 0", value));
}

}  // namespace cg
