/*
 * Turns a number's sign into text and colour; the formatter writes a minus itself, so only the
 * plus is added.
 */
#include "core/utility/display.h"

#include <fmt/format.h>

namespace cg::Utility {

std::string getANumberAndItsSign(int n) {
    return n > 0 ? fmt::format("+{}", n) : fmt::format("{}", n);
}

Color getColorOfANumber(int n) {
    if (n < 0) return {1, 0, 0, 1};
    if (n > 0) return {0, 1, 0, 1};
    return {0, 0, 0, 1};
}

}  // namespace cg::Utility
