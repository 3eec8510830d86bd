#pragma once
// The battle's random generator as the object model reaches it (authored lists draw from it). The
// battle scene controller points `source` at its generator while it lives; outside a battle a
// process-wide generator (seeded like every fresh generator: --seed, else the clock) stands in.
#include <functional>

#include "platform/random.h"

namespace cg {

struct BattleRandom {
    static inline std::function<Random&()> source;
    static Random& get();
};

}  // namespace cg
