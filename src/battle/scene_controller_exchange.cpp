// SceneController: touch and exchange. A piece the player drags onto another floor travels there
// while it still stands logically on its old cell; when a piece stands on that floor the two
// touch, and what the touch left decides the rest: the mover takes the floor and the touched
// piece its old one, or the mover goes back.
#include <string>

#include "battle/battle_field_controller.h"
#include "battle/battle_tasks.h"
#include "battle/display/player_hinter.h"
#include "battle/events/exchange_event.h"
#include "battle/events/grid_move_event.h"
#include "battle/events/touch_event.h"
#include "battle/floor.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/battle_durations.h"
#include "core/utility/directions.h"
#include "events/coroutine_notifier.h"
#include "events/game_controller.h"
#include "platform/error.h"

namespace cg {

namespace {

bool isGone(const Weak<NotFloor>& piece) {
    return !piece || piece->IsThisDestroyed();
}

// The notify of `key` started on `owner` (a finished handle when there is no battle root).
TaskHandle notifyOn(Behaviour& owner, EventEnums key, std::shared_ptr<EventData> record) {
    BattleFieldController* bc = BattleFieldController::BC();
    if (!bc) return {};
    return owner.startTask(bc->GlobalGameEventsNotifier().notify(key, std::move(record)), "notify");
}

// The notify of `key` as a counted task of the application controller.
TaskHandle countedNotify(EventEnums key, std::shared_ptr<EventData> record, std::string name) {
    BattleFieldController* bc = BattleFieldController::BC();
    if (!bc) return {};
    Task task = bc->GlobalGameEventsNotifier().notify(key, std::move(record));
    if (GameController* gc = GameController::GC())
        return gc->startCoroutineAndCount(std::move(task), std::move(name));
    return bc->startTask(std::move(task), std::move(name));
}

std::shared_ptr<GridMoveEvent> gridMove(NotFloor& who, Vec2i from, Vec2i to) {
    auto record = std::make_shared<GridMoveEvent>();
    record->WhoMove = &who;
    record->From = from;
    record->To = to;
    return record;
}

void backToCell(NotFloor& piece) {
    piece.setPosition(Vec2(piece.gridPosition));
}

}  // namespace

Task SceneController::ManualExchangeNotFloors(Weak<NotFloor> from, Weak<Floor> toFloor) {
    Weak<SceneController> self = this;
    if (!from) co_return;
    if (!toFloor) {
        backToCell(*from);
        co_return;
    }
    Weak<NotFloor> to = getNotFloor(toFloor->gridPosition);
    // Enemies are never moved by the player, and only Player pieces may go onto enemies.
    if ((from->IsEnemy() || (to && to->IsEnemy())) && !from->IsPlayerFollower()) {
        PlayerHinter::hintPlayer("你还不能移动敌人");
        backToCell(*from);
        co_return;
    }

    auto exchange = std::make_shared<ExchangeEvent>();
    exchange->From = from;
    exchange->To = to;
    exchange->OriFromPosition = from->gridPosition;
    if (to) exchange->OriToPosition = to->gridPosition;
    co_await BattleTasks::notify(EventEnums::OnManualExchange, exchange);
    if (!self) co_return;

    if (!isGone(from)) {
        if (!toFloor) {
            backToCell(*from);
            co_return;
        }
        MoveSuccessInfo answer = isNotFloorCanMoveOnFloor(*from, *toFloor);
        if (!answer.IsSuccess()) {
            answer.hintPlayerIfFail();
            backToCell(*from);
            co_return;
        }
        setMoveEnergy(MoveEnergy() - moveEnergyCostWhenMove(*from, from->CurrrentFloor(), *toFloor));
        co_await BattleTasks::startOnController(ExchangeNotFloors(from, toFloor), *this, "ExchangeNotFloors");
        if (!self) co_return;
    }

    if (CardsPanel* hand = CardsPanel::Single()) hand->playCardFallToGroundAudio();
    checkWin();
}

Task SceneController::ExchangeNotFloors(Weak<NotFloor> from, Weak<Floor> toFloor) {
    Weak<SceneController> self = this;
    if (!from) throw GameError("from不可为null");
    if (!toFloor) throw GameError("ExchangeNotFloors: there is no destination floor");
    const Vec2i toCell = toFloor->gridPosition;
    // The piece on the floor now; it counts as there from here on, even once destroyed.
    Weak<NotFloor> to = getNotFloor(toCell);
    const bool hasTo = static_cast<bool>(to);
    bool toMoveable = hasTo && to->isMoveable;
    bool toRole = hasTo && to->isTagsHave(NotFloorTags::Role);
    if (hasTo && to.get() == from.get()) {
        backToCell(*from);
        co_return;
    }

    const Vec2i oldCell = from->gridPosition;
    co_await from->Move(Vec2(toCell));
    if (!self || !from) co_return;

    std::shared_ptr<TouchEvent> touch;
    if (hasTo) {
        touch = std::make_shared<TouchEvent>();
        touch->Toucher1 = from;
        touch->Toucher2 = to;
        touch->TouchType = TouchTypes::MoveTouch;
        co_await BattleTasks::notify(EventEnums::TouchEvent, touch);
        if (!self) co_return;
    }
    if (to) {
        toMoveable = to->isMoveable;
        toRole = to->isTagsHave(NotFloorTags::Role);
    }

    // The mover did not survive the touch.
    if (isGone(from)) {
        if (hasTo) co_await BattleTasks::notify(EventEnums::AfterTouchEvent, touch);
        co_return;
    }

    // The touched piece stays: the mover goes back; it never left its cell logically.
    if (hasTo && !toMoveable) {
        co_await from->Move(Vec2(oldCell), BattleDurations::fillTime);
        if (!self) co_return;
        co_await notifyOn(*this, EventEnums::AfterTouchEvent, touch);
        co_return;
    }

    auto move = gridMove(*from, oldCell, toCell);
    from->logicLeaveGrid();
    co_await BattleTasks::notify(EventEnums::BeforeGridMove, move);
    if (!self) co_return;
    if (isGone(from)) {
        if (Floor* floor = getFloor(toCell); floor && !floor->IsVacant())
            if (NotFloor* occupant = floor->CurrentNotFloor()) occupant->randomMoveToAnotherVacantFloor(99);
    } else if (!(from->isTagsHave(NotFloorTags::Prop) && hasTo && toRole)) {
        // A prop given to a role does not stay on the floor.
        from->logicEnterGrid(toCell);
    }

    if (hasTo) {
        co_await BattleTasks::notify(EventEnums::AfterTouchEvent, touch);
        if (!self) co_return;
        if (!isGone(from) && !isGone(to) && to->isMoveable && !to->IsEnemy() &&
            touch->IsAllowDestNotFloorGoToOriFloor) {
            co_await to->moveToFloor(oldCell, BattleDurations::fillTime, true);
            if (!self) co_return;
        }
    }
    co_await BattleTasks::notify(EventEnums::OnGridMove, move);
}

Task SceneController::ExchangeNotFloorsButNoTouch(Vec2i a, Vec2i b) {
    Weak<SceneController> self = this;
    Weak<NotFloor> pieceA = getNotFloor(a);
    Weak<NotFloor> pieceB = a == b ? Weak<NotFloor>() : Weak<NotFloor>(getNotFloor(b));
    if (!pieceA && !pieceB) throw GameError("不可同时为null");
    const float time = Utility::getMoveTimeBetweenTwoPosition(Vec2(a), Vec2(b), BattleDurations::fillTime);

    // Both leave their cells before either arrives (also when the moves take no time), so neither
    // blocks the other.
    std::shared_ptr<GridMoveEvent> moveA;
    std::shared_ptr<GridMoveEvent> moveB;
    if (pieceA) pieceA->logicLeaveGrid();
    if (pieceB) pieceB->logicLeaveGrid();
    if (pieceA) {
        moveA = gridMove(*pieceA, pieceA->gridPosition, b);
        pieceA->moveToFloor(b, time, false);
    }
    if (pieceB) {
        moveB = gridMove(*pieceB, pieceB->gridPosition, a);
        pieceB->moveToFloor(a, time, false);
    }
    co_await waitSeconds(static_cast<double>(time) * 1.1);
    if (!self) co_return;

    if (moveA) {
        co_await countedNotify(EventEnums::BeforeGridMove, moveA,
                               "NotFloor.moveToFloorCoroutine.anotifyBeforeGridMove");
        co_await countedNotify(EventEnums::OnGridMove, moveA, "NotFloor.moveToFloorCoroutine.aOnGridMove");
    }
    if (moveB) {
        co_await countedNotify(EventEnums::BeforeGridMove, moveB,
                               "NotFloor.moveToFloorCoroutine.bnotifyBeforeGridMove");
        co_await countedNotify(EventEnums::OnGridMove, moveB, "NotFloor.moveToFloorCoroutine.bOnGridMove");
    }
}

}  // namespace cg
