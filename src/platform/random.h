#pragma once
// The pseudo-random source: uniform integers and floats, seedable, time-seeded by default.
#include <cstdint>
#include <random>

namespace cg {

class Random {
  public:
    Random();  // seeded from the clock
    explicit Random(std::uint64_t seed) : engine_(seed), seed_(seed) {}

    // Uniform in [0, n); n must be > 0.
    int range(int n);
    // Uniform in [low, high).
    int range(int low, int high) { return low + range(high - low); }
    // Uniform in [0, 1).
    double unit();

    void reseed(std::uint64_t seed) {
        engine_.seed(seed);
        seed_ = seed;
        draws_ = 0;
    }
    std::uint64_t seed() const { return seed_; }
    // How many numbers were drawn since the last seeding: with the seed, the whole state.
    std::uint64_t draws() const { return draws_; }
    // The state of a generator that was seeded with `seed` and drew `draws` numbers.
    void restore(std::uint64_t seed, std::uint64_t draws) {
        reseed(seed);
        engine_.discard(draws);
        draws_ = draws;
    }

    // A seed for a new generator: the process-wide override (--seed) when set, else the clock.
    static std::uint64_t freshSeed();
    static void setSeedOverride(std::uint64_t seed);
    static void clearSeedOverride();

  private:
    std::uint64_t next() {
        ++draws_;
        return engine_();
    }

    std::mt19937_64 engine_;
    std::uint64_t seed_;
    std::uint64_t draws_ = 0;
};

}  // namespace cg
