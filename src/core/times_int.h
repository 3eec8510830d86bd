#pragma once
// A count that may be unlimited, such as the use times of an ability. A plain value, copied and
// never shared. When isInfinite is set, intValue is ignored by every comparison.
#include <compare>
#include <cstdint>

namespace cg {

template <typename R>
class RecordBuilder;

struct TimesInt {
    bool isInfinite = false;
    std::int32_t intValue = 0;

    constexpr TimesInt() = default;
    constexpr TimesInt(bool infinite, std::int32_t count) : isInfinite(infinite), intValue(count) {}

    // Fields of the record (content, the base archive): "isInfinite", "intValue".
    static void describe(RecordBuilder<TimesInt>& r);

    constexpr bool IsInfinite() const { return isInfinite; }
    constexpr std::int32_t IntValue() const { return intValue; }

    // Infinite when either side is; the counts add up (kept within the int32 range).
    friend TimesInt operator+(TimesInt a, TimesInt b);
    // Infinity is kept; a finite count never goes below 0 (nor above the int32 range).
    friend TimesInt operator+(TimesInt a, std::int32_t n);
    friend TimesInt operator-(TimesInt a, std::int32_t n);
    TimesInt& operator+=(std::int32_t n) { return *this = *this + n; }
    TimesInt& operator-=(std::int32_t n) { return *this = *this - n; }
    TimesInt& operator++() { return *this += 1; }
    TimesInt& operator--() { return *this -= 1; }
    TimesInt operator++(int) {
        TimesInt old = *this;
        ++*this;
        return old;
    }
    TimesInt operator--(int) {
        TimesInt old = *this;
        --*this;
        return old;
    }

    // Against a plain count: an infinite value is greater than every n and equal to none.
    friend constexpr bool operator==(TimesInt a, std::int32_t n) { return !a.isInfinite && a.intValue == n; }
    friend constexpr std::strong_ordering operator<=>(TimesInt a, std::int32_t n) {
        if (a.isInfinite) return std::strong_ordering::greater;
        return a.intValue <=> n;
    }
};

}  // namespace cg
