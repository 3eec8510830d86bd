#pragma once
// Whole-number arithmetic on authored values (powers, budgets, counts) that stops at the ends of
// int instead of overflowing: content may hold large numbers, and a battle must survive them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace cg {

inline int saturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

// A whole number (already rounded) as an int, kept within its range; NaN gives 0.
inline int saturatingInt(double whole) {
    if (std::isnan(whole)) return 0;
    return static_cast<int>(std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace cg
