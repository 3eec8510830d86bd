/*
 * Computes an entry's current draw weight and builds its piece. The owning list sums and compares
 * Probability() while drawing, and getIns() is then called on the chosen entry. Both read the
 * scene controller, for the wave and turn counts and for the random generator.
 */
#include "battle/waves/create_not_floor_strategy.h"

#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/battle_context.h"
#include "platform/content_template.h"
#include "platform/engine.h"
#include "core/authored_limits.h"

namespace cg {

float CreateNotFloorStrategy::Probability() const {
    // limitCount matters only with isLimitCount set, so an unlimited entry keeps its weight
    // whatever the counter holds.
    if (isLimitCount && limitCount == 0) return 0;
    SceneController* sc = SceneController::SC();
    int waveCount = sc ? sc->WaveCount() : 0;
    int turnCount = sc ? sc->turnCount : 0;
    // Growth starts after the first wave and turn: base 10 with 2 per wave and 1 per turn gives 10
    // + 4 + 1 = 15 in wave 3, turn 2.
    return static_cast<float>(baseProbability) + addProbabilityEveryWave * static_cast<float>(waveCount - 1) +
           addProbabilityEveryTurn * static_cast<float>(turnCount - 1);
}

NotFloor* CreateNotFloorStrategy::getIns() const {
    if (!notFloor) return nullptr;
    GameObject& object = notFloor->instantiate(Engine::get().activeScene());
    NotFloor* piece = object.getBehaviour<NotFloor>();
    if (!piece) {
        // The object is already in the scene at this point, so it is destroyed before giving up.
        Engine::get().destroyImmediate(object);
        return nullptr;
    }
    // Ordering the bounds here keeps the range valid even if the two fields are swapped.
    int low = std::min(minUseTimes, maxUseTimes);
    int high = std::max(minUseTimes, maxUseTimes);
    SceneController* sc = SceneController::SC();
    // The upper bound is exclusive, hence the + 1: 2 and 4 call range(2, 5) and give 2, 3 or 4.
    int useTimes = sc ? sc->RandomValueGenerator().range(low, high + 1) : low;
    piece->setUseTimes(useTimes);
    return piece;
}

void CreateNotFloorStrategy::describe(RecordBuilder<CreateNotFloorStrategy>& r) {
    using S = CreateNotFloorStrategy;
    r.name("CreateNotFloorStrategy")
        .field("notFloor", &S::notFloor)
        .field("baseProbability", &S::baseProbability)
        .range(0, authored::kMaxAmount)
        .field("isLimitCount", &S::isLimitCount)
        .field("limitCount", &S::limitCount)
        .range(0, authored::kMaxAmount)
        .field("limitCountThisWave", &S::limitCountThisWave)
        .field("addProbabilityEveryWave", &S::addProbabilityEveryWave)
        .field("addProbabilityEveryTurn", &S::addProbabilityEveryTurn)
        .field("maxUseTimes", &S::maxUseTimes)
        .range(0, authored::kMaxAmount)
        .field("minUseTimes", &S::minUseTimes)
        .range(0, authored::kMaxAmount)
        .check(minNotAboveMax("minUseTimes", &S::minUseTimes, "maxUseTimes", &S::maxUseTimes));
}

}  // namespace cg
