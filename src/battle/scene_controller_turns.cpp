// The turn cycle of the scene controller: the start of a battle, a turn's begin, the turn change
// in its fixed order, the wave clock, and winning and failing.
#include <cmath>

#include "battle/battle_field_controller.h"
#include "battle/battle_hooks.h"
#include "battle/battle_tasks.h"
#include "battle/display/main_scene_ui.h"
#include "battle/display/player_healths_panel.h"
#include "battle/events/touch_event.h"
#include "battle/events/turn_events.h"
#include "battle/events/wave_event.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/not_floors_controller.h"
#include "battle/scene_controller.h"
#include "battle/turns/turn_hooks.h"
#include "battle/waves/enemy_wave.h"
#include "battle/waves/stage_standing.h"
#include "events/game_controller.h"
#include "events/player_control_hold.h"
#include "persistence/game_archive_files.h"
#include "platform/files.h"
#include "platform/log.h"

namespace cg {

namespace {

// Does nothing without a battle root. The record is passed as a plain pointer, so the caller must
// keep it alive until the broadcast returns.
void broadcastUnderRoot(std::string_view message, Object* record = nullptr) {
    BattleFieldController* bc = BattleFieldController::BC();
    if (!bc) return;
    if (record) {
        Value args[] = {Value(record)};
        bc->gameObject().broadcast(message, args);
    } else {
        bc->gameObject().broadcast(message);
    }
}

// Starts the task on the application controller (else on `fallback`).
TaskHandle onController(Task task, Behaviour& fallback, std::string name) {
    if (GameController* gc = GameController::GC()) return gc->startTask(std::move(task), std::move(name));
    return fallback.startTask(std::move(task), std::move(name));
}

// Clears the running-turn-change flag when the turn change ends, also when it dies early (an
// error in one of its steps), so that the next turn can still be asked for.
class TurnChangeFlag {
  public:
    explicit TurnChangeFlag(SceneController& sc) : sc_(&sc) { sc.isNextTurnCoroExisting = true; }
    ~TurnChangeFlag() {
        if (SceneController* sc = sc_.get()) sc->isNextTurnCoroExisting = false;
    }
    // A copy would clear the flag at its own end, while the turn change is still running.
    TurnChangeFlag(const TurnChangeFlag&) = delete;
    TurnChangeFlag& operator=(const TurnChangeFlag&) = delete;

  private:
    // Weak, because the controller may be destroyed during the change; the destructor then has no
    // flag to clear.
    Weak<SceneController> sc_;
};

}  // namespace

void SceneController::gameStart() {
    startTask(gameStartCoro(), "gameStartCoro");
}

// Starts the change and returns its handle, which a caller may await or drop. Repeated requests
// are not stopped here but in nextTurn, which ends at once when a change is running.
TaskHandle SceneController::letNextTurn() {
    // A turn change set in the hooks replaces the built-in one (tests of the callers).
    if (BattleHooks::letNextTurn) return startTask(BattleHooks::letNextTurn(*this), "letNextTurn");
    return startTask(nextTurn(), "nextTurn");
}

// Opens the battle in a fixed order: start listeners, the hand, then the first turn's begin. Each
// step is awaited, so the first turn meets a prepared hand. The hold lasts until the coroutine
// ends.
Task SceneController::gameStartCoro() {
    PlayerControlHold hold("PrepareStep");
    broadcastUnderRoot("OnGameStart");
    co_await BattleTasks::notify(EventEnums::OnGameStart, std::make_shared<OnGameStartEvent>());
    if (CardsPanel* hand = CardsPanel::Single(); hand && hand->gameObject().activeInHierarchy())
        co_await onController(hand->init(), *this, "CardsPanel.init");
    co_await turnBeginCoro();
    co_await nextFrame();
    collectAndSaveFirstTurnBattlefieldData();
}

// Runs for the first turn and for each later one. The count and the put energy are set before the
// broadcast, so listeners already see the new turn's values.
Task SceneController::turnBeginCoro() {
    turnCount += 1;
    setPutEnergy(maxPutEnergy);
    broadcastUnderRoot("OnTurnBegin");
    float t = GameController::FillTime();
    // On turn 0 the pieces lose their energy for the duration of the fill, which gets two thirds
    // of the usual time: 0.3 would become 0.2.
    if (turnCount == 0) {
        if (GameObject* holder = NotFloorsParentTrans())
            for (GameObject* child : holder->children())
                if (NotFloor* piece = child->getBehaviour<NotFloor>()) piece->selfEnergyThisTurn = 0;
        t = GameController::FillTime() * 2 / 3;
    }
    if (NotFloorsController* nc = NotFloorsController::single())
        co_await onController(nc->AllFill(true, t, "turnBegin"), *this, "AllFill");
    // After the fill, so that pieces it brought onto the field are counted, and before the event,
    // so that listeners find the energy restored.
    recoverSelfEnergy();
    co_await BattleTasks::notify(EventEnums::TurnBeginEvent, std::make_shared<TurnBeginEvent>());
}

// Ends the turn, lets the bottom row strike, advances the waves, begins the next turn, and then
// refills the hand and the grid. Each step awaits the one before, as it relies on the state that
// one leaves.
Task SceneController::nextTurn() {
    // A won or lost battle takes no more turns.
    if (isNextTurnCoroExisting || battlePhase != BattlePhases::Continue) co_return;
    // No await lies between the check and this line, so a second request made during any later
    // wait finds the flag set.
    TurnChangeFlag running(*this);
    // The player waits for the whole change: a gesture now would act on a grid that the fill and
    // the conveyor are rearranging.
    PlayerControlHold hold("nextTurn");

    co_await BattleTasks::notify(EventEnums::TurnEndEvent, std::make_shared<TurnEndEvent>());
    broadcastUnderRoot("OnTurnEnd");

    // Enemies on the bottom row strike the player, column by column.
    for (int x = 0; x < xColumn; ++x) {
        // Looked up anew for each column, because an awaited strike may have changed the grid.
        NotFloor* piece = getNotFloor(x, 0);
        if (!piece || !piece->IsEnemy()) continue;
        PlayerHealthsPanel* panel = PlayerHealthsPanel::Single();
        if (panel) co_await panel->enermyDamagePlayer(*piece);
    }

    // The strikes may have decided the battle. Stopping here keeps a finished battle from starting
    // a wave or another turn.
    checkWin();
    if (battlePhase != BattlePhases::Continue) co_return;

    // The wave clock.
    EnemyWave* wave = CurrentEnemyWave();
    // The clock runs only while waves remain and the current one is missing or over; an active
    // wave leaves the count alone.
    if (SurplusWaveCount() > 0 && (!wave || wave->IsOver())) {
        if (nowWaveIntervalTurnCount < waveIntervalTurnCount) {
            // n is the count before the step. With an interval of 3 and a count of 1, this turn
            // gives 2 and queues the required pieces, the next gives 3, and the one after starts
            // the wave and resets the count to 1.
            int n = nowWaveIntervalTurnCount;
            nowWaveIntervalTurnCount += 1;
            if (n == 1)
                for (const PrefabRef<NotFloor>& must : mustNotFloorInInterval)
                    if (must) NotFloorsController::nextReadyNFEENames().emplace_back(must.name());
        } else {
            nowWaveIntervalTurnCount = 1;
            addCurrentWaveOrder1AndNotify();
        }
    }

    // Must follow the wave clock: a wave started above has already noted turnCount + 1 as its
    // start, the number this call now assigns.
    co_await startTask(turnBeginCoro(), "turnBeginCoro");
    if (CardsPanel* hand = CardsPanel::Single())
        co_await onController(hand->fillCardSlot(FillCardSlotTypes::Direct), *this, "fillCardSlot");
    if (NotFloorsController* nc = NotFloorsController::single())
        co_await startTask(nc->CleanBottomRowAndFillTopRow("nextTurn"), "CleanBottomRowAndFillTopRow");

    co_await nextFrame();
    collectBattlefieldData();
}

// Null when there is no current wave or it is not an EnemyWave, so callers must check.
EnemyWave* SceneController::CurrentEnemyWave() const {
    return dynamic_cast<EnemyWave*>(CurrentWave().get());
}

// With no waves the answer is true at once. Otherwise the waves must be used up and the stage must
// have a boss that has appeared. With 5 waves, order 6 counts as used up, and order 5 only once
// that wave's enemy turns are over.
bool SceneController::IsEnemyOver() const {
    if (WaveCount() == 0) return true;
    EnemyWave* wave = CurrentEnemyWave();
    bool exhausted = currentWaveOrder > WaveCount() ||
                     (currentWaveOrder == WaveCount() && wave && wave->IsEnemyTurnOver());
    return exhausted && IsThisStageHaveBoss() && isBossAppear;
}

void SceneController::addCurrentWaveOrder1AndNotify() {
    // The first wave, leaving order 0, keeps the starting worth. Later ones grow from the previous
    // result, so the raise compounds: with 0.5, 10 becomes 15.
    if (currentWaveOrder != 0)
        enemyMaxTotalWorthEveryTurn = roundHalfEven((1 + enemyMaxTotalWorthEveryTurn_AddPercentEveryWave) *
                                                    static_cast<float>(enemyMaxTotalWorthEveryTurn));
    addCurrentWaveOrder(1, false);
}

// The order may pass the number of waves, which IsEnemyOver relies on; the label then keeps its
// last number.
void SceneController::addCurrentWaveOrder(int howMany, bool /*isNotify: changes nothing*/) {
    int old = currentWaveOrder;
    currentWaveOrder += howMany;
    if (currentWaveOrder <= WaveCount())
        if (MainSceneUI* ui = MainSceneUI::Single()) ui->showCurrentWaveCount(currentWaveOrder);
    // The new wave belongs to the turn about to begin: at turnCount 4 it starts on turn 5.
    if (EnemyWave* wave = CurrentEnemyWave()) wave->startTurn = turnCount + 1;
    auto record = std::make_shared<WaveEvent>();
    record->OriWaveOrder = old;
    record->CurrrentWaveOrder = currentWaveOrder;
    broadcastUnderRoot("OnWaveChange", record.get());
}

void SceneController::recoverSelfEnergy() {
    // Only pieces in the battlefield are refilled; other children of the holder keep what they
    // have.
    if (GameObject* holder = NotFloorsParentTrans())
        for (GameObject* child : holder->children())
            if (NotFloor* piece = child->getBehaviour<NotFloor>(); piece && piece->IsInBattleField())
                piece->selfEnergyThisTurn = piece->selfEnergy;
}

// Can be called after any step that may remove enemies, as YouWin does nothing once the battle is
// decided.
void SceneController::checkWin() {
    if (IsEnemyOver() && CurrentEnemyRoleCount() == 0) YouWin();
}

void SceneController::YouWin() {
    if (battlePhase != BattlePhases::Continue) return;
    // Sent while the phase is still Continue, so listeners run before the win is recorded and
    // before the health gain.
    broadcastUnderRoot("OnWin");
    if (PlayerHealthsPanel* panel = PlayerHealthsPanel::Single())
        panel->setHealthValue(panel->HealthValue() + 1);
    battlePhase = BattlePhases::Win;
    handleDataOnWin();
    log::info("你赢了");
    if (MainSceneUI* ui = MainSceneUI::Single())
        if (GameObject* window = ui->WinWindow()) window->setActive(true);
}

// With a revive chance left, the battle stays in Continue and one chance is used: from 1, the
// first call leaves 0 and the second sets Fail. The window opens in both cases.
void SceneController::YouFail() {
    if (battlePhase != BattlePhases::Continue) return;
    broadcastUnderRoot("OnFail");
    if (costSilverToRiviveChanceCount <= 0) {
        battlePhase = BattlePhases::Fail;
        handleDataOnFail();
        log::info("你输了");
    } else {
        costSilverToRiviveChanceCount -= 1;
    }
    if (MainSceneUI* ui = MainSceneUI::Single())
        if (GameObject* window = ui->FailWindow()) window->setActive(true);
}

void SceneController::handleDataOnWin() {
    // A won battle must not be resumed, so its saved battlefield goes.
    files::remove(GameArchiveFiles::BATTLEFIELD_FILE());
    if (TurnHooks::addWinTimes) TurnHooks::addWinTimes();
}

void SceneController::handleDataOnFail() {
    if (TurnHooks::addFailTimes) TurnHooks::addFailTimes();
}

void SceneController::collectBattlefieldData() {
    // The hook may be unset, in which case nothing is collected.
    if (TurnHooks::collectBattlefieldData) TurnHooks::collectBattlefieldData();
}

void SceneController::collectAndSaveFirstTurnBattlefieldData() {
    if (TurnHooks::collectAndSaveFirstTurnBattlefieldData)
        TurnHooks::collectAndSaveFirstTurnBattlefieldData();
}

// Settles two pieces meant for the same cell. The touch comes first, since its listeners may
// destroy either piece or take it off the field.
Task SceneController::notFloorOverlap(Weak<NotFloor> from, Weak<NotFloor> to, Vec2i cell) {
    if (!from || !to) co_return;
    // Nothing moved onto anything: a touch, and no after-touch.
    auto touch = std::make_shared<TouchEvent>();
    touch->Toucher1 = from;
    touch->Toucher2 = to;
    touch->TouchType = TouchTypes::Other;
    co_await BattleTasks::notify(EventEnums::TouchEvent, touch);
    // Each survivor enters the cell; one already holding it keeps it, and a second survivor is
    // pushed to the nearest vacant floor (a cell holds one piece).
    for (const Weak<NotFloor>& ref : {from, to}) {
        NotFloor* piece = ref.get();
        if (!piece || piece->IsThisDestroyed() || !piece->IsInBattleField()) continue;
        // Asked again for each piece, because the first may just have entered. If the cell was
        // vacant and both survive, from takes it and to is moved away.
        NotFloor* there = getNotFloor(cell);
        if (there == piece) continue;
        piece->setLocation(std::make_unique<NotFloorInBattleField>());
        if (!there || there->IsThisDestroyed()) {
            piece->logicEnterGrid(cell);
        } else {
            // The piece takes this cell as its position first, so the search for a vacant floor
            // starts here, though it never enters the grid at this cell.
            piece->gridPosition = cell;
            co_await piece->randomMoveToAnotherVacantFloor(99);
        }
    }
}

}  // namespace cg
