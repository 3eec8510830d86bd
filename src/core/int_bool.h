#pragma once
// A three-state truth value: 0 = not set, 1 = true, -1 = false.
#include <cstdint>

namespace cg {

template <typename R>
class RecordBuilder;

struct IntBool {
    std::int32_t value = 0;

    constexpr IntBool() = default;
    constexpr IntBool(bool b) : value(b ? 1 : -1) {}  // NOLINT(google-explicit-constructor)
    template <typename T>
    IntBool(T) = delete;  // only a bool converts; set other numbers through `value`

    // Field of the record (content, the base archive): "value".
    static void describe(RecordBuilder<IntBool>& r);

    constexpr bool IsSet() const { return value != 0; }

    // 1 is true and -1 false; reading a value that is not set throws GameError("未设置").
    explicit operator bool() const;
};

}  // namespace cg
