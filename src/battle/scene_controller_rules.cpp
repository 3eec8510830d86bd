// SceneController: the put and move rules and the two energies.
#include <cstdint>

#include "battle/battle_tasks.h"
#include "battle/display/main_scene_ui.h"
#include "battle/events/calculate_move_energy_cost_data.h"
#include "battle/events/calculate_put_energy_cost_data.h"
#include "battle/events/global_value_change.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/utility/directions.h"

namespace cg {

namespace {
// 0 stands for a vacant floor, so the filter is always told something about the destination.
std::uint64_t occupantId(const Floor& floor) {
    const NotFloor* occupant = floor.CurrentNotFloor();
    return occupant ? occupant->instanceId() : 0;
}
}  // namespace

// Collects the verdicts on the floor, the occupant and the card, lets the calculaters change them
// together with the cost, and judges the energy last. It spends nothing and moves nothing; the
// caller acts on the answer.
PutCardSuccessInfo SceneController::isCardCanPutOnDestFloor(NotFloor& card, Floor& dest) {
    NotFloor* occupant = getNotFloor(dest.gridPosition);
    PutCardSuccessInfo info;
    info.IsDestFloorReceivePut = dest.ReceivePutSupporterCount() > 0;
    info.IsDestNotFloorReceivePut = !occupant || occupant->ReceivePutSupporterCount() > 0;
    int order = card.CardGridOrder();
    // A card that is not moveable may only go into the column equal to its own grid order: order 2
    // fits x = 2 and no other x.
    info.IsCardMovable = card.isMoveable || order == dest.gridPosition.x;
    if (occupant && card.IsPlayerFollower() && occupant->IsPlayerFollower()) {
        info.OtherReason = false;
        info.message = "通常不能放置在己方棋子上";
    }
    int cost = card.costPutEnergyOnPut;
    // The record is made only for calculators that may answer for this card and floor.
    const bool asked = calculaters.mayAnyAnswer(
        EventEnums::CalculatePutEnergyCost, [&](EventSubject s) -> std::optional<std::uint64_t> {
            // Subjects this rule knows nothing about get nullopt instead of an id.
            if (s == EventSubject::PutCard) return card.instanceId();
            if (s == EventSubject::PutDestOccupant) return occupantId(dest);
            return std::nullopt;
        });
    if (asked) {
        CalculatePutEnergyCostData data;
        data.SuccessInfo = info;
        data.PutWho = &card;
        data.CardGridOrder = order;
        data.Dest = &dest;
        data.Cost = cost;
        // The calculaters write into the record, so verdicts and cost must be copied back
        // afterwards.
        notifyCalculater(EventEnums::CalculatePutEnergyCost, data);
        info = data.SuccessInfo;
        cost = data.Cost;
    }
    // The energy fields are set after the calculaters, so they rest on the final cost and replace
    // anything written there before. With putEnergy 3, a cost raised from 3 to 4 turns
    // IsPutEnergyEnough false.
    info.MoveEnergyCost = 0;
    info.PutEnergyCost = cost;
    info.IsPutEnergyEnough = putEnergy >= cost;
    info.IsMoveEnergyEnough = moveEnergy >= 0;
    return info;
}

PutCardSuccessInfo SceneController::isNotFloorCanPutOnFloor_HintIfFail(NotFloor& card, Floor& dest) {
    PutCardSuccessInfo info = isCardCanPutOnDestFloor(card, dest);
    info.hintPlayerIfFail();
    return info;
}

MoveSuccessInfo SceneController::isNotFloorCanMoveOnFloor(NotFloor& piece, Floor& dest) {
    NotFloor* occupant = getNotFloor(dest.gridPosition);
    MoveSuccessInfo info;
    info.IsNotFloorMoveable = piece.isMoveable;
    info.IsFloorReceiveMove = dest.ReceivePutSupporterCount() > 0;
    // Only a neutral occupant needs a put supporter here; a vacant cell or an occupant that is not
    // neutral passes, unless the next check refuses it.
    info.IsDestNotFloorReceiveMove =
        !occupant || !occupant->IsNeutrality() || occupant->ReceivePutSupporterCount() > 0;
    // A piece of the same camp that cannot move would not make room, so it blocks the move.
    if (occupant && occupant->camp == piece.camp && !occupant->isMoveable)
        info.IsDestNotFloorReceiveMove = false;
    // Measured from the logical cell, which for a dragged piece is still the old one.
    info.MoveEnergyCost = moveEnergyCostWhenMove(piece, getFloor(piece.gridPosition), dest);
    return info;
}

// The grid distance is the price, cut to 1 while letFlyCount is positive: distance 4 costs 1, but
// distance 0 stays 0. Without a start floor the piece's own cell is used.
int SceneController::baseMoveEnergyCost(const NotFloor& who, const Floor* from, const Floor& dest) {
    Vec2i start = from ? from->gridPosition : who.gridPosition;
    int cost = Utility::getTwoPositionGridDistance(start, dest.gridPosition);
    if (cost > 0 && who.letFlyCount > 0) cost = 1;
    return cost;
}

bool SceneController::mayCalculatersAnswerMove(const NotFloor& who, const Floor& dest) const {
    return calculaters.mayAnyAnswer(EventEnums::CalculateMoveEnergyCost,
                                    [&](EventSubject s) -> std::optional<std::uint64_t> {
                                        if (s == EventSubject::MovingPiece) return who.instanceId();
                                        if (s == EventSubject::MoveDestOccupant) return occupantId(dest);
                                        return std::nullopt;
                                    });
}

// The base cost stands unless a calculater may answer; then whatever is left in the record is
// returned with no lower or upper limit.
int SceneController::moveEnergyCostWhenMove(NotFloor& who, Floor* from, Floor& dest) {
    const int cost = baseMoveEnergyCost(who, from, dest);
    // The record is made only for calculators that may answer for this piece and floor.
    if (!mayCalculatersAnswerMove(who, dest)) return cost;
    CalculateMoveEnergyCostData data;
    data.Cost = cost;
    data.WhoMove = &who;
    data.FromFloor = from;
    data.DestFloor = &dest;
    notifyCalculater(EventEnums::CalculateMoveEnergyCost, data);
    return data.Cost;
}

// The value is stored without a clamp, so it can go below zero. The cast comes before the
// multiplication so that the product is formed in 64 bits.
void SceneController::setPutEnergy(int value) {
    putEnergy = value;
    if (MainSceneUI* ui = MainSceneUI::Single())
        ui->showPutEnergy(putEnergy, static_cast<std::int64_t>(putEnergyCopperValue) * maxPutEnergy);
}

// Clamped at zero: energy 2 less a cost of 3 shows a change from 2 to 0.
void SceneController::setMoveEnergy(int value) {
    int old = moveEnergy;
    moveEnergy = std::max(0, value);
    if (MainSceneUI* ui = MainSceneUI::Single()) ui->showMoveEnergy(old, moveEnergy);
}

void SceneController::setPutEnergyCopperValue(int value) {
    putEnergyCopperValue = value;
    // The energy stays the same; the call only redraws the label, which depends on the copper
    // value.
    setPutEnergy(putEnergy);
}

// The maximum never drops below 1: 3 with n = -5 gives 1. The current put energy is not cut down
// to a lower maximum.
void SceneController::addMaxPutEnergy(int n) {
    if (n == 0) return;
    maxPutEnergy = std::max(1, maxPutEnergy + n);
    if (MainSceneUI* ui = MainSceneUI::Single()) ui->showMaxPutEnergyGoUp(maxPutEnergy);
    setPutEnergy(putEnergy);  // the give-up label counts on the maximum
}

// Adds n, which may be negative, and tells the listeners. With n = 0 the label is redrawn, but
// there is no event and no turn change.
Task SceneController::addPutEnergy(int n) {
    Weak<SceneController> self = this;
    setPutEnergy(putEnergy + n);
    if (n == 0) co_return;
    auto record = std::make_shared<GlobalValueChange>();
    record->GlobalValueType = GlobalValue::PutEnergy;
    record->ChangeHowMany = n;
    co_await BattleTasks::notify(EventEnums::PutEnergyChange, record);
    if (!self) co_return;
    // Read after the listeners have run, since they may have changed the energy. Reaching zero or
    // less ends the turn, and the caller waits for that change too.
    if (putEnergy <= 0) co_await letNextTurn();
}

}  // namespace cg
