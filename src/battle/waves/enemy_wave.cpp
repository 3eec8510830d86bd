/*
 * Times a wave's phases against the scene's turn count and, for EnemyWave2, spends a worth budget
 * on enemies. getEnemyDistribution adds the carried-over worth to the current maximum and passes
 * the sum to distribute. That first draws templates until the budget or the active columns run
 * out, then scatters them over random columns. Random numbers come from the scene controller's
 * generator, so the order of draws affects the outcome.
 */
#include "battle/waves/enemy_wave.h"

#include <algorithm>

#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "battle/waves/persistent_create_not_floor_strategy_list.h"
#include "battle/waves/stage_standing.h"
#include "core/common_constants.h"
#include "platform/content_template.h"
#include "platform/log.h"
#include "core/authored_limits.h"

namespace cg {

CG_DEFINE_CLASS(EnemyWave)
CG_DEFINE_CLASS(EnemyWave1)
CG_DEFINE_CLASS(EnemyWave2)

void EnemyWave::describe(ClassBuilder<EnemyWave>& c) {
    c.field("preTurnCount", &EnemyWave::preTurnCount)
        .range(0, authored::kMaxAmount)
        .field("middleTurnCount", &EnemyWave::middleTurnCount)
        .range(0, authored::kMaxAmount)
        .field("suffixTurnCount", &EnemyWave::suffixTurnCount)
        .range(0, authored::kMaxAmount)
        .field("startTurn", &EnemyWave::startTurn);
}

void EnemyWave1::describe(ClassBuilder<EnemyWave1>& c) {
    using W = EnemyWave1;
    c.field("allCreateCount", &W::allCreateCount)
        .range(0, authored::kMaxAmount)
        .field("minCreateCount", &W::minCreateCount)
        .range(0, authored::kMaxAmount)
        .field("maxCreateCount", &W::maxCreateCount)
        .range(0, authored::kMaxAmount)
        .check(minNotAboveMax("minCreateCount", &W::minCreateCount, "maxCreateCount", &W::maxCreateCount))
        .field("baseProbability", &W::baseProbability)
        .range(0, authored::kMaxAmount)
        .field("addProbabilityEveryTurn", &W::addProbabilityEveryTurn)
        .field("probabilityKeepPercent", &W::probabilityKeepPercent);
}

void EnemyWave2::describe(ClassBuilder<EnemyWave2>& c) {
    c.field("deviation", &EnemyWave2::deviation);
}

int EnemyWave::ExistingTurnCount() const {
    SceneController* sc = SceneController::SC();
    // Elapsed turns count from 0: the turn equal to startTurn gives 0.
    return (sc ? sc->turnCount : 0) - startTurn;
}

bool EnemyWave::IsInMiddle() const {
    int e = ExistingTurnCount();
    // Half-open range: with 2 pre turns and 3 middle turns, elapsed turns 2, 3 and 4 are in the
    // middle and 5 is past it.
    return preTurnCount <= e && e < preTurnCount + middleTurnCount;
}

bool EnemyWave::IsEnemyTurnOver() const {
    return ExistingTurnCount() >= preTurnCount + middleTurnCount;
}

// Also waits out the suffix turns, so it turns true no earlier than IsEnemyTurnOver() when
// suffixTurnCount is not negative.
bool EnemyWave::IsOver() const {
    return ExistingTurnCount() >= preTurnCount + middleTurnCount + suffixTurnCount;
}

float EnemyWave2::MaxTotalWorth() {
    SceneController* sc = SceneController::SC();
    return sc ? static_cast<float>(sc->enemyMaxTotalWorthEveryTurn) : 0.0f;
}

float EnemyWave2::CurrentMaxTotalEnemyWorth() {
    SceneController* sc = SceneController::SC();
    float maxPut = sc ? static_cast<float>(sc->MaxPutEnergy()) : 1.0f;
    // For example, a base of 4, a rise of 0.5 per stage, stage order 2 and maxPut 3 give 4 x (0.5
    // x 2 + 1) x 3 = 24. Without a scene controller the base is 0, and so is the result.
    return MaxTotalWorth() *
           (CommonConstants::InForce().EnemyWorthRisePercentEveryStage() *
                static_cast<float>(StageStanding::StageOrderInAllStage()) +
            1) *
           maxPut;
}

std::vector<const Template*> EnemyWave2::distribute(PersistentCreateNotFloorStrategyList& list, float budget,
                                                    float& leaveMaxTotalWorth) {
    SceneController* sc = SceneController::SC();
    std::vector<int> free = sc ? sc->ActiveColumnsCopy() : std::vector<int>{};
    // One draw per active column at most, so the chosen enemies never outnumber the free columns,
    // and zero-worth enemies cannot keep the loop going.
    const std::size_t draws = free.size();
    std::vector<const Template*> chosen;
    for (std::size_t i = 0; i < draws; ++i) {
        const Template* t = list.next(budget);
        if (!t) {
            // With budget 10 and two enemies of worth 4, 2 is left; if nothing drawable costs 2 or
            // less, that 2 is stored for the caller.
            leaveMaxTotalWorth = budget;
            break;
        }
        chosen.push_back(t);
        const NotFloor* piece = t->component<NotFloor>();
        budget -= piece ? piece->worth : 0.0f;
    }
    // Sized by xColumn and filled with null, so columns that get no enemy stay marked as empty.
    std::vector<const Template*> out(static_cast<std::size_t>(sc ? std::max(0, sc->xColumn) : 0), nullptr);
    std::string line;
    for (const Template* t : chosen) {
        if (free.empty() || !sc) break;
        std::size_t pick =
            static_cast<std::size_t>(sc->RandomValueGenerator().range(static_cast<int>(free.size())));
        int column = free[pick];
        // Removing the picked column keeps a second enemy from landing on it.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
        // Active column numbers are checked against the row width before they are used as an
        // index.
        if (column >= 0 && static_cast<std::size_t>(column) < out.size())
            out[static_cast<std::size_t>(column)] = t;
        const NotFloor* piece = t->component<NotFloor>();
        line += " " + t->name() + ":" + std::to_string(piece ? piece->worth : 0.0f);
    }
    log::info("enemy distribution turn {} budget {} left {}{}", sc ? sc->turnCount : 0, budget,
              leaveMaxTotalWorth, line);
    return out;
}

std::vector<const Template*> EnemyWave2::getEnemyDistribution(PersistentCreateNotFloorStrategyList& list,
                                                              float& leaveMaxTotalWorth) {
    return distribute(list, CurrentMaxTotalEnemyWorth() + leaveMaxTotalWorth, leaveMaxTotalWorth);
}

}  // namespace cg
