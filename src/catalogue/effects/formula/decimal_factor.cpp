#include "catalogue/effects/formula/decimal_factor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "abilities/values/formula.h"

namespace cg {

double decimalProduct(float factor, long long value) {
    // fmt writes the shortest text that reads back as the same float.
    const std::string written = fmt::format("{}", factor);
    return Formula::snapped(std::strtod(written.c_str(), nullptr) * static_cast<double>(value));
}

int clampedInt(double whole) {
    if (!std::isfinite(whole)) return 0;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(whole, low, high));
}

}  // namespace cg
