#include "core/battle_random.h"

namespace cg {

Random& BattleRandom::get() {
    if (source) return source();
    static Random fallback(Random::freshSeed());
    return fallback;
}

}  // namespace cg
