// NotFloor: where the rules see a piece (its cell) and where it is drawn (its world position) are
// kept apart. A piece leaves its cell when a move starts and enters the target cell when it has
// arrived; every entry and exit runs the OnLogicEnter / OnLogicLeave calculators at once.
#include "battle/battle_tasks.h"
#include "battle/deck/stage_deck_panel.h"
#include "battle/events/back_to_stage_deck_event_data.h"
#include "battle/events/enter_battle_field_event.h"
#include "battle/events/grid_move_event.h"
#include "battle/events/logic_grid_events.h"
#include "battle/events/touch_event.h"
#include "battle/floor.h"
#include "battle/hand/cards_panel.h"
#include "battle/handbook.h"
#include "battle/not_floor.h"
#include "battle/not_floors_controller.h"
#include "battle/scene_controller.h"
#include "core/battle_durations.h"
#include "platform/clone.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace cg {

namespace {

// An "Air" piece counts as room: a piece sent onto its floor takes its place, and the Air goes.
void clearAirFor(Floor& floor, const NotFloor& mover) {
    // Callers pass a floor from randomGetAroundVacantFloors, so a piece still found there is the
    // Air one; that is not checked here. The mover itself is spared.
    if (NotFloor* air = floor.CurrentNotFloor(); air && air != &mover) air->destroyGameObject();
}

std::string cellText(Vec2i cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

}  // namespace

void NotFloor::enterBattleField() {
    SceneController* sc = SceneController::SC();
    if (!sc || !sc->NotFloorsParentTrans()) throw GameError("enterBattleField: there is no battlefield");
    // Setting the parent is what makes IsInBattleField true, so logicEnterGrid has an effect only
    // after this.
    gameObject().setParent(sc->NotFloorsParentTrans());
    location_ = std::make_unique<NotFloorInBattleField>();
}

void NotFloor::logicEnterGrid(Vec2i cell) {
    if (!IsInBattleField()) return;
    SceneController* sc = SceneController::SC();
    gridPosition = cell;
    NotFloorsController::notFloors().set(cell.x, cell.y, this);
    Floor* floor = sc->getFloor(cell);
    // The floor's collider is off while a piece holds the cell; logicLeaveGrid turns it on again.
    if (floor)
        if (Collider* c = floor->FloorCollider()) c->setEnabled(false);
    LogicEnterGridEvent record;
    record.Who = this;
    record.EnterWhere = floor;
    sc->notifyCalculater(EventEnums::OnLogicEnter, record);
}

void NotFloor::logicLeaveGrid() {
    GridTable<NotFloor>& grid = NotFloorsController::notFloors();
    // Only the piece the grid names for this cell may clear it. A second call therefore does
    // nothing, and a piece whose cell was taken over by another does not wipe out the new holder.
    // gridPosition keeps its old value after the exit.
    if (grid.get(gridPosition) != this) return;
    grid.set(gridPosition.x, gridPosition.y, nullptr);
    SceneController* sc = SceneController::SC();
    Floor* floor = sc ? sc->getFloor(gridPosition) : nullptr;
    if (floor)
        if (Collider* c = floor->FloorCollider()) c->setEnabled(true);
    if (!sc) return;
    LogicLeaveGridEvent record;
    record.Who = this;
    record.LeaveWhere = floor;
    sc->notifyCalculater(EventEnums::OnLogicLeave, record);
}

void NotFloor::enterAndSetToGrid(Vec2i cell) {
    enterBattleField();
    setPosition(Vec2(cell));
    logicEnterGrid(IntPosition());
    Handbook::ensureEntry(*this);
    if (SceneController* sc = SceneController::SC()) ++sc->createdNotFloorCountAfter;
}

// Puts a piece back without the effects of a fresh entry: no OnLogicEnter, no handbook entry and
// no step in createdNotFloorCountAfter. enterBattleField throws without a SceneController, so SC()
// is used directly below.
void NotFloor::restoreToGrid(Vec2i cell) {
    enterBattleField();
    setPosition(Vec2(cell));
    gridPosition = cell;
    NotFloorsController::setNotFloor(cell, this);
    if (Floor* floor = SceneController::SC()->getFloor(cell))
        if (Collider* c = floor->FloorCollider()) c->setEnabled(false);
}

// count must be 1 or more, because setUseTimes destroys the copy otherwise. With isLogicEnter
// false the copy is drawn at the cell, but the grid does not know it until logicEnterGrid is
// called.
NotFloor& NotFloor::instantiateToGrid(Vec2i cell, int count, bool isLogicEnter) const {
    SceneController* sc = SceneController::SC();
    if (!sc || !sc->NotFloorsParentTrans()) throw GameError("instantiateToGrid: there is no battlefield");
    GameObject& made = instantiate(gameObject(), *sc->NotFloorsParentTrans());
    made.setPosition({static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
    NotFloor* piece = made.getBehaviour<NotFloor>();
    piece->setUseTimes(count);
    if (isLogicEnter) piece->logicEnterGrid(cell);
    Handbook::ensureEntry(*piece);
    ++sc->createdNotFloorCountAfter;
    return *piece;
}

Task NotFloor::instantiateAndMoveToGrid(Vec2 start, int count, Weak<Floor> dest) const {
    // The copy starts in the scene and not under the battlefield parent, because moveAndEnterFloor
    // returns at once for a piece that is already in the battlefield.
    GameObject& made = instantiate(gameObject(), Engine::get().activeScene());
    made.setPosition({start.x, start.y, 0});
    Weak<NotFloor> piece = made.getBehaviour<NotFloor>();
    piece->setUseTimes(count);
    Handbook::ensureEntry(*piece);
    if (SceneController* sc = SceneController::SC()) ++sc->createdNotFloorCountAfter;
    // A count of 0 or less has already destroyed the copy in setUseTimes.
    if (!piece || piece->IsThisDestroyed()) co_return;
    co_await piece->startTask(piece->moveAndEnterFloor(dest, TouchTypes::Other), "moveAndEnterFloor");
}

TaskHandle NotFloor::moveToFloor(int x, int y, bool isNotify, std::string_view trace) {
    return moveToFloor(Vec2i{x, y}, BattleDurations::fillTime, isNotify, trace);
}

TaskHandle NotFloor::moveToFloor(Vec2i cell, bool isNotify, std::string_view trace) {
    return moveToFloor(cell, BattleDurations::fillTime, isNotify, trace);
}

TaskHandle NotFloor::moveToFloor(int x, int y, float time, bool isNotify, std::string_view trace) {
    return moveToFloor(Vec2i{x, y}, time, isNotify, trace);
}

TaskHandle NotFloor::moveToFloor(Vec2i cell, float time, bool isNotify, std::string_view /*trace*/) {
    // Also true for a negative time or NaN. A notifying move takes the coroutine even at time 0,
    // as it has to wait for its listeners.
    if (!isNotify && !(0.0f < time)) {
        moveToFloorAtOnce(cell);
        return {};
    }
    // On the application controller, so that the move outlives whoever asked for it.
    return BattleTasks::startOnController(moveToFloorCoroutine(this, cell, time, isNotify), *this,
                                          "moveToFloorCoroutine");
}

void NotFloor::moveToFloorAtOnce(Vec2i cell) {
    // The steps of moveToFloorCoroutine; an error ends this move only, as it would end its task.
    Weak<NotFloor> self = this;
    try {
        if (IsThisDestroyed()) return;
        logicLeaveGrid();
        // logicLeaveGrid runs calculators, and one of them may remove the piece.
        if (!self) return;
        Move(Vec2(cell), 0);
        if (!self || IsThisDestroyed()) return;
        arriveAt(cell);
    } catch (const std::exception& e) {
        log::error("moveToFloorCoroutine: {}", e.what());
    } catch (...) {
        log::error("moveToFloorCoroutine: unknown exception");
    }
}

void NotFloor::arriveAt(Vec2i cell) {
    NotFloor* there = NotFloorsController::notFloors().get(cell);
    // By now the piece has left its old cell, so after this error it is in no cell of the grid.
    // Callers must free the target before the move ends.
    if (there && there != this && IsInBattleField())
        throw GameError("moveToFloor: " + gameObject().name() + " cannot enter " + cellText(cell) + ": " +
                        there->gameObject().name() + " stands there");
    logicEnterGrid(cell);
}

// Hands the Task to the caller instead of starting it on the controller, so the move depends on
// whoever awaits it.
Task NotFloor::moveToFloor2(Vec2i cell, float time, bool isNotify) {
    return moveToFloorCoroutine(this, cell, time, isNotify);
}

Task NotFloor::moveToFloorCoroutine(Weak<NotFloor> self, Vec2i cell, float time, bool isNotify) {
    if (!self || self->IsThisDestroyed()) co_return;
    std::shared_ptr<GridMoveEvent> record;  // only a notifying move announces itself
    if (isNotify) {
        record = std::make_shared<GridMoveEvent>();
        record->WhoMove = self.get();
        record->From = self->gridPosition;
        record->To = cell;
        co_await BattleTasks::notify(EventEnums::BeforeGridMove, record);
        if (!self || self->IsThisDestroyed()) co_return;
    }
    // The old cell is free from here on, during the whole travel, and the target is not reserved:
    // another piece may take it before the arrival.
    self->logicLeaveGrid();
    co_await self->Move(Vec2(cell), time);
    // A piece destroyed on the way does not take the cell.
    if (!self || self->IsThisDestroyed()) co_return;
    self->arriveAt(cell);
    if (isNotify) co_await BattleTasks::notify(EventEnums::OnGridMove, record);
}

Task NotFloor::moveAndEnterFloor(Weak<Floor> floor, TouchTypes touchType) {
    Weak<NotFloor> self = this;
    if (IsInBattleField() || !floor) co_return;
    co_await Move(Vec2(floor->gridPosition), BattleDurations::fillTime);
    if (!self || IsThisDestroyed() || !floor) co_return;
    // Copied because the floor may be gone by the time the cell is needed after the waits below.
    Vec2i cell = floor->gridPosition;
    auto enter = std::make_shared<EnterBattleFieldEvent>();
    enter->Who = this;
    Weak<NotFloor> occupant = floor->CurrentNotFloor();
    if (!occupant) {
        enterBattleField();
        logicEnterGrid(cell);
        co_await BattleTasks::notify(EventEnums::OnEnterBattleField, enter);
        co_return;
    }

    // Emptied so that the test after the touch means something: a location found there was set
    // during the touch, so the piece has been placed already and the entry below is left out.
    location_.reset();
    auto touch = std::make_shared<TouchEvent>();
    touch->Toucher1 = this;
    touch->Toucher2 = occupant.get();
    touch->TouchType = touchType;
    co_await BattleTasks::notify(EventEnums::TouchEvent, touch);
    if (!self || IsThisDestroyed()) {
        // AfterTouchEvent is sent even when the touch destroyed this piece.
        co_await BattleTasks::notify(EventEnums::AfterTouchEvent, touch);
        co_return;
    }
    if (location_) co_return;

    enterBattleField();
    // The piece now on the floor (if any but "Air") makes room; the one pushed here is not moved
    // off a second time below.
    Weak<NotFloor> pushed;
    if (floor && !floor->IsVacant()) {
        pushed = floor->CurrentNotFloor();
        // Not awaited, so this piece enters without waiting for the other's arrival.
        pushed->randomMoveToAnotherVacantFloor(99);
    }
    logicEnterGrid(cell);
    co_await BattleTasks::notify(EventEnums::OnEnterBattleField, enter);
    co_await BattleTasks::notify(EventEnums::AfterTouchEvent, touch);

    NotFloor* old = occupant.get();
    // The old occupant's own gridPosition is compared, since logicEnterGrid has overwritten the
    // grid's entry for the cell with this piece.
    if (!old || old->IsThisDestroyed() || !old->IsInBattleField() || old->gridPosition != cell) co_return;
    if (pushed.get() == old) co_return;
    if (!floor) co_return;
    std::vector<Floor*> around = floor->randomGetAroundVacantFloors(1, 99);
    if (around.empty()) {
        co_await old->startTask(old->backToStageDeck(), "backToStageDeck");
    } else {
        // Has to come before the move, as arriveAt throws when another piece is in the target
        // cell.
        clearAirFor(*around.front(), *old);
        co_await old->moveToFloor(around.front()->gridPosition, true);
    }
}

Task NotFloor::moveAndTouchSameXCard() {
    Weak<NotFloor> self = this;
    CardsPanel* hand = CardsPanel::Single();
    Weak<NotFloor> card = hand ? hand->getCard(gridPosition.x) : nullptr;
    if (!card) co_return;
    logicLeaveGrid();
    co_await Move(card->Position());
    if (!self) co_return;
    co_await BattleTasks::touch(self, card);
    // The piece is spent by the touch, unless the touch has already destroyed it.
    if (self && !IsThisDestroyed()) destroyGameObject();
}

TaskHandle NotFloor::randomMoveToAnotherVacantFloor(int radius) {
    SceneController* sc = SceneController::SC();
    Floor* here = sc ? sc->getFloor(gridPosition) : nullptr;
    std::vector<Floor*> floors = here ? here->randomGetAroundVacantFloors(1, radius) : std::vector<Floor*>{};
    if (floors.empty()) {
        // With no floor to go to, the piece is destroyed and an empty handle returned; callers
        // that still need the piece should hold it weakly.
        destroyGameObject();
        return {};
    }
    clearAirFor(*floors.front(), *this);
    return moveToFloor(floors.front()->gridPosition, false);
}

Task NotFloor::backToStageDeck() {
    Weak<NotFloor> self = this;
    bool wasInBattleField = IsInBattleField();
    Vec2i leave = gridPosition;
    // Off the grid before the piece changes its parent (the cell is found by the grid's record).
    if (wasInBattleField) logicLeaveGrid();
    CardsPanel* hand = CardsPanel::Single();
    bool hasPile = hand != nullptr;
    if (hasPile) hand->addCardToDiscardedCards(*this);
    // Sent only for a piece that came from the battlefield, and after it was handed to the pile,
    // so listeners learn the old cell from LeavePosition.
    if (wasInBattleField) {
        auto record = std::make_shared<BackToStageDeckEventData>();
        record->Who = this;
        record->LeavePosition = leave;
        co_await BattleTasks::notify(EventEnums::OnBackToStageDeck, record);
        if (!self) co_return;
    }
    // Tested after the event, so listeners hear of the return even when the piece ends up
    // destroyed for want of a pile.
    if (!hasPile) {
        log::warn("{}: there is no discard pile to go back to", gameObject().name());
        destroyGameObject();
        co_return;
    }
    StageDeckPanel* stageDeck = StageDeckPanel::Single();
    Vec2 button = stageDeck ? stageDeck->ButtonPosition() : Vec2{0, 0};
    co_await startTask(MoveWithTrail(button), "MoveWithTrail");
    if (!self) co_return;
    setLocalPosition({0, 0});
    // Looked up again because the panel may have gone during the flight.
    if (StageDeckPanel* shaken = StageDeckPanel::Single()) shaken->buttonShake();
}

}  // namespace cg
