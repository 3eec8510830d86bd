/*
 * Sends the goal pieces one by one to a randomly drawn free floor of their row. The exchange is
 * awaited before the next goal chooses, so vacancy is judged on the board the previous exchange
 * left.
 */
#include "catalogue/effects/movement/random_move_to_other_column.h"

#include "battle/floor.h"
#include "battle/scene_controller.h"
#include "catalogue/effects/effect_support.h"
#include "core/battle_random.h"

namespace cg {

CG_DEFINE_CLASS(RandomMoveToOtherColumn)

Task RandomMoveToOtherColumn::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    for (const Weak<GridObject>& goal : goals) {
        SceneController* sc = SceneController::SC();
        if (!sc) co_return;
        Weak<NotFloor> piece = effect_support::livePiece(goal);
        if (!piece) continue;
        Floor* own = piece->CurrrentFloor();
        // Raw pointers do while nothing suspends; the drawn floor becomes a weak handle before the
        // exchange is awaited.
        std::vector<Floor*> floors;
        for (Floor* floor : sc->getFloorRow(piece->gridPosition.y))
            if (floor && floor != own && !floor->IsThisDestroyed() && floor->IsVacant())
                floors.push_back(floor);
        // Skips the draw as well, so such a goal does not advance the generator.
        if (floors.empty()) continue;
        Weak<Floor> dest =
            floors[static_cast<std::size_t>(BattleRandom::get().range(static_cast<int>(floors.size())))];
        co_await effect_support::onController(sc->ExchangeNotFloors(piece, dest), "ExchangeNotFloors");
    }
}

}  // namespace cg
