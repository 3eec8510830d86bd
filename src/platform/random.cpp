#include "platform/random.h"

#include <chrono>
#include <optional>

#include "platform/error.h"

namespace cg {
namespace {
std::optional<std::uint64_t> seedOverride;
std::uint64_t overrideCounter = 0;
}  // namespace

Random::Random() : Random(freshSeed()) {}

int Random::range(int n) {
    if (n <= 0) throw GameError("Random::range needs n > 0");
    // Plain modulo of a 64-bit draw: the bias for n < 2^31 is below 2^-32 and the result is
    // the same on every standard library, unlike std::uniform_int_distribution.
    return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

double Random::unit() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

std::uint64_t Random::freshSeed() {
    if (seedOverride) return *seedOverride + 0x9E3779B97F4A7C15ull * overrideCounter++;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void Random::setSeedOverride(std::uint64_t seed) {
    seedOverride = seed;
    overrideCounter = 0;
}

void Random::clearSeedOverride() {
    seedOverride.reset();
}

}  // namespace cg
