/*
 * Computes each sum in 64 bits and clamps it back to int32, so adding two int32 values cannot
 * overflow.
 */
#include "core/times_int.h"

#include <algorithm>
#include <limits>

#include "platform/field_kind.h"

namespace cg {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();

std::int32_t clampToInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp(v, kMin, kMax));
}

TimesInt shifted(TimesInt a, std::int64_t delta) {
    // The infinite value comes back with its intValue unchanged; a finite 2 shifted by -5 gives
    // max(0, -3) = 0.
    if (a.isInfinite) return a;
    std::int64_t count = std::max<std::int64_t>(0, std::int64_t{a.intValue} + delta);
    return TimesInt(false, clampToInt32(count));
}

}  // namespace

void TimesInt::describe(RecordBuilder<TimesInt>& r) {
    r.name("TimesInt").field("isInfinite", &TimesInt::isInfinite).field("intValue", &TimesInt::intValue);
}

TimesInt operator+(TimesInt a, TimesInt b) {
    // Unlike shifted, this sum has no floor at 0, and the counts are added even when the result is
    // infinite.
    return TimesInt(a.isInfinite || b.isInfinite, clampToInt32(std::int64_t{a.intValue} + b.intValue));
}

TimesInt operator+(TimesInt a, std::int32_t n) {
    return shifted(a, n);
}

TimesInt operator-(TimesInt a, std::int32_t n) {
    // Widened before negating, because the lowest int32 has no int32 counterpart.
    return shifted(a, -std::int64_t{n});
}

}  // namespace cg
