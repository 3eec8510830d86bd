// The conveyor of the board: pieces fall into empty cells below them, empty cells are refilled
// from the waiting row above the grid, and at each turn change the bottom row is cleared, the
// columns move down and a new row enters at the top.
#include <algorithm>

#include "battle/battle_tasks.h"
#include "battle/events/enter_battle_field_event.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/not_floors_controller.h"
#include "battle/scene_controller.h"
#include "battle/strategies/get_game_item_strategy.h"
#include "battle/waves/enemy_wave.h"
#include "battle/waves/stage_standing.h"
#include "core/common_constants.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "events/player_control_hold.h"
#include "platform/content_template.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace cg {

namespace {

// The notification is started without being awaited, so that Fill can stay a plain function.
// CleanBottomRowAndFillTopRow awaits its own announcements instead.
void announceEnter(NotFloor& piece) {
    auto record = std::make_shared<EnterBattleFieldEvent>();
    record->Who = &piece;
    BattleTasks::notify(EventEnums::OnEnterBattleField, record);
}

}  // namespace

// Gives the next ordinary piece, created but not yet on the grid: the caller must put it into a
// cell with enterAndSetToGrid. Queued names are served before the scene's readyNFEE strategy is
// asked. The result is null when neither source yields a piece, and callers then leave the column
// empty.
NotFloor* NotFloorsController::NextReadyNFEEIns() {
    auto& names = nextReadyNFEENames();
    while (!names.empty()) {
        // The name is copied before pop_front, which would leave a reference to the front element
        // dangling. A name is used up even when it leads to no piece, so a bad one cannot block
        // the queue.
        std::string name = names.front();
        names.pop_front();
        const Template* prefab = ResourceLoader::getPrefabNoWarning(name);
        if (!prefab) {
            log::warn("NextReadyNFEEIns: no template named {}", name);
            continue;
        }
        GameObject& object = prefab->instantiate(Engine::get().activeScene());
        if (NotFloor* piece = object.getBehaviour<NotFloor>()) return piece;
        log::warn("NextReadyNFEEIns: the template {} is no piece", name);
        // The instance already stands in the active scene, so it has to be removed before the next
        // name is tried.
        Engine::get().destroyImmediate(object);
    }
    SceneController* sc = SceneController::SC();
    GetGameItemStrategy* strategy = sc ? sc->readyNFEE.get() : nullptr;
    if (!strategy) return nullptr;
    strategy->updateResult();
    const auto& result = strategy->ResultList();
    if (result.empty()) return nullptr;
    // A result that already carries a piece is handed out as it is; otherwise its template is
    // instantiated. Just the first result counts.
    if (NotFloor* piece = result.front().piece.get()) return piece;
    if (const Template* prefab = result.front().prefab) {
        GameObject& object = prefab->instantiate(Engine::get().activeScene());
        if (NotFloor* piece = object.getBehaviour<NotFloor>()) return piece;
        Engine::get().destroyImmediate(object);
    }
    return nullptr;
}

// Performs one step and tells whether anything moved; AllFill repeats it until it returns false.
// Falls are handled before new pieces, so the vacancies that the second loop looks for are those
// left after the falls.
bool NotFloorsController::Fill(bool isCreateNewNotFloor, float fillTime, std::string_view trace) {
    SceneController* sc = SceneController::SC();
    if (!sc) return false;
    bool did = false;
    // A cell takes a piece only where a floor is.
    auto isVacant = [sc](int x, int y) { return sc->getFloor(x, y) && !sc->getNotFloor(x, y); };
    for (int x = 0; x < sc->xColumn; ++x) {
        bool free = isVacant(x, 0);
        int target = 0;
        // Going upwards, target is the last empty floor seen, or the cell the previous faller has
        // just left. With cells 0 and 1 empty and pieces at 2 and 3, the moves are 2 to 1 and 3 to
        // 2, so the stack drops one cell per step. A piece that cannot fall changes neither free
        // nor target, so a faller above it drops past it. Cells without a floor are skipped in the
        // same way.
        for (int y = 1; y < sc->yRow; ++y) {
            NotFloor* piece = sc->getNotFloor(x, y);
            if (!piece) {
                if (sc->getFloor(x, y)) {
                    free = true;
                    target = y;
                }
            } else if (piece->CanNatureDown() && free) {
                piece->moveToFloor(Vec2i{x, target}, fillTime, false, trace);
                piece->selfEnergyThisTurn -= 1;
                target = y;
                did = true;
            }
        }
    }
    if (!isCreateNewNotFloor) return did;
    for (int x = 0; x < sc->xColumn; ++x) {
        // Finds the highest vacant cell. With rows 3 and 4 vacant in a grid of five, the new piece
        // goes to 4 and can fall to 3 in the next step.
        int y = sc->yRow - 1;
        while (y >= 0 && !isVacant(x, y)) --y;
        // A full column needs nothing, and a waiting cell that is still occupied must not receive
        // a second piece.
        if (y < 0 || notFloors().get(x, sc->yRow)) continue;
        NotFloor* piece = NextReadyNFEEIns();
        if (!piece) continue;
        piece->enterAndSetToGrid(Vec2i{x, sc->yRow});
        announceEnter(*piece);
        createCountFromTopAddOne(piece->PrefabName());
        piece->moveToFloor(Vec2i{x, y}, fillTime, false, trace);
        did = true;
    }
    return did;
}

// Waits just when something moved, so a settled board costs no time. The trace is taken by value
// because a coroutine can outlive its caller's string.
Task NotFloorsController::FillCoroutine(bool isCreateNewNotFloor, float fillTime, std::string trace) {
    if (Fill(isCreateNewNotFloor, fillTime, trace)) co_await waitSeconds(fillTime);
}

// The hold lives in the coroutine's frame, so it spans all the steps and the waits between them,
// and ends with the task.
Task NotFloorsController::AllFill(bool isCreateNewNotFloor, float fillTime, std::string trace) {
    PlayerControlHold hold("AllFill");
    while (Fill(isCreateNewNotFloor, fillTime, trace)) co_await waitSeconds(fillTime);
}

Task NotFloorsController::CleanBottomRowAndFillTopRow(std::string trace) {
    SceneController* sc = SceneController::SC();
    if (!sc) co_return;
    const float fillTime = GameController::FillTime();
    const int top = sc->yRow - 1;

    // 1. The bottom row leaves: food flies into a role card of its column, others vanish, the
    // player's own pieces die.
    for (int x = 0; x < sc->xColumn; ++x) {
        NotFloor* piece = sc->getNotFloor(x, 0);
        if (!piece) continue;
        if (piece->isTagsHave(NotFloorTags::Food)) {
            CardsPanel* hand = CardsPanel::Single();
            NotFloor* card = hand ? hand->getCard(x) : nullptr;
            if (card && card->isTagsHave(NotFloorTags::Role))
                startTask(piece->moveAndTouchSameXCard(), "moveAndTouchSameXCard");
            else
                startTask(piece->fadeOut(), "fadeOut");
        } else if (!piece->IsPlayerFollower()) {
            startTask(piece->fadeOut(), "fadeOut");
        } else {
            // Takes away exactly the power the piece has, so 7 becomes 0, with no entity named as
            // the source.
            startTask(piece->addPower(Weak<Entity>{}, -piece->Power(), false), "addPower");
        }
    }
    co_await waitSeconds(fillTime);
    // The battle may have ended during the wait, and then there is no grid left to work on.
    if (!SceneController::SC()) co_return;

    // 2. One falling step.
    Fill(false, fillTime, trace);

    // 3. Each column's run of pieces reaching the top row moves one row down.
    for (int x = 0; x < sc->xColumn; ++x) {
        // Unlike Fill, this step does not ask CanNatureDown, so pieces that refuse to fall are
        // carried down too.
        if (top < 0 || !sc->getNotFloor(x, top)) continue;
        int j = top;
        while (j - 1 >= 0 && sc->getNotFloor(x, j - 1)) --j;
        // At j == 0 the column is full and has no room to move. Otherwise cell j - 1 holds no
        // piece, but it still needs a floor.
        if (j == 0 || !sc->getFloor(x, j - 1)) continue;
        // The lowest piece goes first so that each one enters a cell just left. With pieces at 2,
        // 3 and 4 and cell 1 empty, they go to 1, 2 and 3, which frees the top.
        for (int y = j; y <= top; ++y)
            if (NotFloor* piece = sc->getNotFloor(x, y))
                piece->moveToFloor(Vec2i{x, y - 1}, fillTime, false, trace);
    }

    // 4. The new top row: the boss after the final wave, else the middle of a wave brings enemies.
    EnemyWave* wave = sc->CurrentEnemyWave();
    // The cast gives null when the final wave is missing or of another type; the comparison below
    // then fails, because wave is not null there.
    auto finalWave = std::dynamic_pointer_cast<EnemyWave>(sc->FinalWave());
    int bossColumn = -1;
    std::vector<const Template*> enemies;
    auto topFree = [&](int x) { return top >= 0 && !sc->getNotFloor(x, top); };
    if (!wave || (wave == finalWave.get() && wave->IsOver())) {
        if (sc->boss && !sc->isBossAppear) {
            // The boss needs a free top cell; it waits for a turn that offers one.
            std::vector<int> columns;
            for (int x : sc->ActiveColumnsCopy())
                if (topFree(x)) columns.push_back(x);
            // isBossAppear is set just when a column was found, so otherwise the next call tries
            // again.
            if (!columns.empty()) {
                sc->finalEnemyAppearTurnOrder = sc->turnCount;
                sc->isBossAppear = true;
                bossColumn = columns[static_cast<std::size_t>(
                    sc->RandomValueGenerator().range(static_cast<int>(columns.size())))];
                sc->setPutEnergyCopperValue(0);
            }
        }
    } else if (wave->IsInMiddle()) {
        if (GetGameItemStrategy* strategy = sc->readyEnemy.get()) {
            strategy->updateResult();
            // The position in this list is the column: result 0 belongs to column 0. An enemy
            // whose top cell is taken is not created, and a null template leaves its column to an
            // ordinary piece.
            for (const GameItem& item : strategy->ResultList()) enemies.push_back(item.prefab);
        }
    }

    // 5. The power factor of the new row.
    const CommonConstants& constants = CommonConstants::InForce();
    // The percentages are fractions, and the first wave and first stage add nothing. With a base
    // rise of 0.1, 0.05 per wave at wave 3, 0.2 per stage at stage 2 and no test rise, r = (1 +
    // 0.1 + 0.1) * (0.2 + 1) * 1 = 1.44.
    const float r = (1 + sc->enemyPowerRisePercent +
                     sc->enemyPowerRisePercentEveryWave * static_cast<float>(sc->currentWaveOrder - 1)) *
                    (constants.EnemyPowerRisePercentEveryStage() *
                         static_cast<float>(StageStanding::StageOrderInAllStage() - 1) +
                     1) *
                    (constants.EnemyPowerRisePercentIfTest() + 1);

    // 6. Create the row in the waiting cells and let it slide into the top row.
    std::vector<Weak<NotFloor>> created;
    for (int index = 0; index < sc->xColumn; ++index) {
        if (!topFree(index) || notFloors().get(index, sc->yRow)) continue;
        NotFloor* piece = nullptr;
        const Vec2i waiting{index, sc->yRow};
        const Template* enemy = static_cast<std::size_t>(index) < enemies.size()
                                    ? enemies[static_cast<std::size_t>(index)]
                                    : nullptr;
        if (index == bossColumn) {
            piece = dynamic_cast<NotFloor*>(&sc->generateGridObjectToGrid(waiting, *sc->boss.get()));
            int m = StageStanding::stage + 3 * StageStanding::chapter;
            // The square overtakes the linear term at m = 8: m = 7 gives max(19, 16) = 19, m = 8
            // gives max(20, 25) = 25. This must come before setPower below, which scales the
            // recover power.
            if (piece) piece->setRecoverPower(std::max(m + 12, (m - 3) * (m - 3)));
        } else if (enemy) {
            piece = dynamic_cast<NotFloor*>(&sc->generateGridObjectToGrid(waiting, *enemy));
        } else {
            piece = NextReadyNFEEIns();
            if (piece) piece->enterAndSetToGrid(waiting);
        }
        if (!piece) continue;
        // Held weakly, because a piece may be gone by the time its arrival is announced.
        created.emplace_back(piece);
        createCountFromTopAddOne(piece->PrefabName());
        // With r = 1.44, a recover power of 10 becomes a power of 14.
        piece->setPower(roundHalfEven(r * static_cast<float>(piece->RecoverPower())));
        piece->selfEnergyThisTurn -= 1;
        piece->moveToFloor(Vec2i{index, top}, fillTime, false, trace);
    }

    // 7 and 8. Wait for the row to arrive, then announce each arrival in turn.
    co_await waitSeconds(fillTime * 1.1f);
    // The wait above is a tenth longer than the slide, so the moves are over first. Each
    // announcement is awaited, and its listeners may remove pieces that come later in the list,
    // hence the check for null.
    for (const Weak<NotFloor>& ref : created) {
        NotFloor* piece = ref.get();
        if (!piece) continue;
        auto record = std::make_shared<EnterBattleFieldEvent>();
        record->Who = piece;
        co_await BattleTasks::notify(EventEnums::OnEnterBattleField, record);
    }
}

}  // namespace cg
