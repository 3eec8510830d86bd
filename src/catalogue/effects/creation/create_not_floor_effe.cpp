/*
 * Makes a new piece on the floor of each goal, one goal after another, waiting for each arrival.
 * For every goal it settles the template, the floor and the owner's count first, then destroys the
 * occupant if asked, and last works out the use times. The checks that can skip a goal or end the
 * effect therefore run before anything is destroyed for that goal.
 */
#include "catalogue/effects/creation/create_not_floor_effe.h"

#include <limits>
#include <optional>

#include "battle/floor.h"
#include "battle/scene_controller.h"
#include "catalogue/effects/effect_support.h"
#include "catalogue/effects/formula/decimal_factor.h"
#include "catalogue/effects/formula/effect_formula.h"
#include "core/battle_random.h"
#include "platform/error.h"
#include "core/authored_limits.h"

namespace cg {

CG_DEFINE_CLASS(CreateNotFloorEffe)

void CreateNotFloorEffe::describe(ClassBuilder<CreateNotFloorEffe>& c) {
    using C = CreateNotFloorEffe;
    c.field("needToCreate", &C::needToCreate)
        .field("createStrtegy", &C::createStrtegy)
        .field("minCount", &C::minCount)
        .range(0, authored::kMaxAmount)
        .field("maxCount", &C::maxCount)
        .range(0, authored::kMaxAmount)
        .check(minNotAboveMax("minCount", &C::minCount, "maxCount", &C::maxCount))
        .field("isDestroyOriNotFloor", &C::isDestroyOriNotFloor)
        .field("isCountEffectByBelongToExtraValue", &C::isCountEffectByBelongToExtraValue)
        .field("isCountEffectByRawMatirialCount", &C::isCountEffectByRawMatirialCount);
}

const Template* CreateNotFloorEffe::chooseTemplate() const {
    if (!createStrtegy) return needToCreate.get();
    return createStrtegy->getRandomObjectOnece().get();
}

Task CreateNotFloorEffe::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> /*eventData*/) {
    // Keeps this effect alive across the waits below, since its fields are read again for each
    // later goal.
    const std::shared_ptr<Asset> keep = weak_from_this().lock();
    // The number of possible counts with both ends included, so 2 to 5 gives 4; 64 bits keep the
    // subtraction from overflowing.
    const long long span = static_cast<long long>(maxCount) - minCount + 1;
    if (span < 1)
        throw GameError(EffectFormula::effectLabel(*this) + ": 最小值不能大于最大值 (minCount " +
                        std::to_string(minCount) + ", maxCount " + std::to_string(maxCount) + ")");
    // The draw below takes the span as an int, so a wider one would not survive the cast.
    if (span > std::numeric_limits<int>::max())
        throw GameError(EffectFormula::effectLabel(*this) +
                        ": the range of minCount and maxCount is too wide");
    if (isCountEffectByBelongToExtraValue && !effect_support::livePiece(belongTo)) co_return;

    for (const Weak<GridObject>& goal : goals) {
        // Fetched anew for each goal, because the scene controller may be gone after a wait.
        SceneController* sc = SceneController::SC();
        if (!goal || !sc) continue;
        const Template* made = chooseTemplate();
        if (!made) continue;
        const NotFloor* piece = made->component<NotFloor>();
        if (!piece)
            throw GameError(EffectFormula::effectLabel(*this) + ": the template " + made->name() +
                            " carries no NotFloor");
        Weak<Floor> dest = goal->CurrrentFloor();
        if (!dest) continue;

        // The owner's count is read before anything is destroyed: an owner gone meanwhile (or
        // the original piece itself) must not cost a piece with nothing made in its place.
        std::optional<long long> ownerCount;
        if (isCountEffectByBelongToExtraValue) {
            NotFloor* owner = effect_support::livePiece(belongTo);
            // Ends the whole effect, not just this goal.
            if (!owner) co_return;
            ownerCount = owner->extraValue;
        }
        int rawCount = 1;
        if (isDestroyOriNotFloor)
            if (NotFloor* ori = effect_support::livePiece(sc->getNotFloor(dest->gridPosition))) {
                // Read before the piece is destroyed. Without a piece rawCount stays 1, so
                // multiplying by it changes nothing.
                rawCount = ori->UseTimes();
                ori->destroyGameObject();
            }
        // Drawn even when the owner's count replaces it, so the battle's generator advances either
        // way.
        long long count =
            minCount + static_cast<long long>(BattleRandom::get().range(static_cast<int>(span)));
        if (ownerCount) count = *ownerCount;
        if (isCountEffectByRawMatirialCount) count *= rawCount;
        // A count of 3 with a rawCount of 4 gives 12; a product beyond 32 bits is held at the
        // limit.
        const int useTimes = clampedInt(static_cast<double>(count));

        Entity* owner = belongTo.get();
        // With the owner gone, the piece starts at its own destination.
        const Vec2 start = owner ? owner->Position() : Vec2(dest->gridPosition);
        co_await piece->instantiateAndMoveToGrid(start, useTimes, dest);
    }
}

}  // namespace cg
