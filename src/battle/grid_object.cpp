/*
 * Supplies the position and floor lookups shared by floors and pieces. There are two notions of
 * position: IntX and IntY read the world position, while CurrrentFloor, the neighbour lookup and
 * putSameXCard use the stored gridPosition. Nothing here keeps the two in step.
 */
#include "battle/grid_object.h"

#include <cmath>

#include "battle/hand/cards_panel.h"
#include "battle/scene_controller.h"
#include "core/utility/directions.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(GridObject)

void GridObject::describe(ClassBuilder<GridObject>& c) {
    c.field("existingTurnCountInBattlefield", &GridObject::existingTurnCountInBattlefield)
        .privateField("receivePutSupporterCount", &GridObject::receivePutSupporterCount)
        .field("tags", &GridObject::tags)
        .field("gridPosition", &GridObject::gridPosition);
    c.property("GridPosition", &GridObject::GridPosition, &GridObject::setGridPosition)
        .property("ReceivePutSupporterCount", &GridObject::ReceivePutSupporterCount,
                  &GridObject::setReceivePutSupporterCount)
        .property("IsReceivePut", &GridObject::IsReceivePut)
        .property("ExistingTurnCountInBattlefield", &GridObject::ExistingTurnCountInBattlefield,
                  &GridObject::setExistingTurnCountInBattlefield)
        .property("IsInBattleField", &GridObject::IsInBattleField);
}

// Throws instead of truncating, since a cast alone would turn 2.5 into column 2. The logged values
// show the number next to its floor and its cast, to tell a rounding error from a real fraction.
int GridObject::IntX() const {
    float x = X();
    if (!Utility::isInteger(x)) {
        log::warn("{}", x);
        log::warn("{}", std::floor(x));
        log::warn("{}", static_cast<int>(x));
        log::warn("{}", std::floor(x) == x);
        log::warn("{}", static_cast<float>(static_cast<int>(x)) == x);
        throw GameError("x不为整数，不可获取");
    }
    return static_cast<int>(x);
}

int GridObject::IntY() const {
    float y = Y();
    if (!Utility::isInteger(y)) throw GameError("y不为整数，不可获取");
    return static_cast<int>(y);
}

Floor* GridObject::CurrrentFloor() const {
    SceneController* sc = SceneController::SC();
    return sc ? sc->getFloor(gridPosition) : nullptr;
}

Vec2i GridObject::getDirectionPointToVector(Directions d) const {
    return Utility::getDirectionPointToVector(gridPosition, d);
}

// The cell's x also serves as the hand slot index, so an object at (3, 1) puts the card of slot 3
// onto (3, 1). Without a hand the task ends with nothing done.
Task GridObject::putSameXCard() {
    if (CardsPanel* hand = CardsPanel::Single())
        co_await hand->putSameXCard(gridPosition, PutCardTypes::Click);
}

}  // namespace cg
