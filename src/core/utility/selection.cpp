/*
 * Fills a list with the whole numbers from 0 up to, but excluding, x.
 */
#include "core/utility/selection.h"

namespace cg::Utility {

std::vector<int> getNumbersLessThanX(int x) {
    // Checked before the cast to size_t, which would turn a negative x into a huge size.
    if (x < 0) throw GameError("x必须大于等于0");
    std::vector<int> numbers(static_cast<std::size_t>(x));
    for (int i = 0; i < x; ++i) numbers[static_cast<std::size_t>(i)] = i;
    return numbers;
}

}  // namespace cg::Utility
