// The board stays one picture: whatever the player does, on any frame, every piece under
// "NotFloors" stands in the piece grid at its own cell and the grid holds nothing else. The
// shipped first map is played with a random gesture on every frame, across many turn changes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "battle/battle_field_controller.h"
#include "battle/floor.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/not_floors_controller.h"
#include "battle/scene_controller.h"
#include "core/enums/battle_phases.h"
#include "game/drive_session.h"
#include "game_fixture.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace cg::test {
namespace {

using nlohmann::json;

// What is wrong with the grid now ("" when nothing is): every piece it holds stands under
// "NotFloors" at its own cell, alive, once.
std::string gridFault() {
    SceneController* sc = SceneController::SC();
    if (!sc) return "";
    GameObject* holder = sc->NotFloorsParentTrans();
    const GridTable<NotFloor>& grid = NotFloorsController::notFloors();
    std::vector<const NotFloor*> seen;
    for (int y = 0; y <= sc->yRow; ++y)
        for (int x = 0; x < sc->xColumn; ++x) {
            NotFloor* piece = grid.get(x, y);
            if (!piece) continue;
            std::string where = piece->gameObject().name() + " in the grid at (" + std::to_string(x) + ", " +
                                std::to_string(y) + ")";
            if (piece->IsThisDestroyed()) return where + " is destroyed";
            if (piece->gameObject().parent() != holder) return where + " is not under NotFloors";
            if (piece->gridPosition != Vec2i{x, y}) return where + " thinks it stands elsewhere";
            for (const NotFloor* other : seen)
                if (other == piece) return where + " is held twice";
            seen.push_back(piece);
        }
    return "";
}

// A piece between a logical exit and its next entry is on no cell for a while (a move, a touch
// being announced); one that stays off the grid longer than any move takes has been lost.
class StrayWatch {
  public:
    static constexpr int kLongestMoveFrames = 120;  // a fast turn change takes a few frames

    std::string fault(bool boardAtRest) {
        std::map<std::uint64_t, int> now;
        for (NotFloor* stray : NotFloorsController::strays()) {
            int frames = offGrid_[stray->instanceId()] + 1;
            now[stray->instanceId()] = frames;
            if (boardAtRest || frames > kLongestMoveFrames)
                return stray->gameObject().name() + " is under NotFloors but not in the grid (for " +
                       std::to_string(frames) + " frames)";
        }
        offGrid_ = std::move(now);
        return "";
    }

  private:
    std::map<std::uint64_t, int> offGrid_;
};

// A random pointer event somewhere a finger might be: a floor, a hand card, the next-turn button's
// corner of the screen, or anywhere near the board.
class RandomFinger {
  public:
    explicit RandomFinger(std::uint32_t seed) : random_(seed) {}

    void act(Engine& engine) {
        PointerInput& pointer = engine.pointer();
        int roll = pick(10);
        if (roll == 0) {
            if (BattleFieldController* bc = BattleFieldController::BC()) bc->letNextTurn();
        } else if (roll <= 3) {
            pointer.press(point());
        } else if (roll <= 6) {
            pointer.move(point());
        } else if (roll <= 8) {
            pointer.release(point());
        }
    }

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    Vec2 point() {
        SceneController* sc = SceneController::SC();
        if (!sc) return {0, 0};
        if (pick(3) == 0)
            if (CardsPanel* hand = CardsPanel::Single())
                if (NotFloor* card = hand->getCard(pick(sc->xColumn))) return card->Position();
        if (pick(2) == 0)
            if (Floor* floor = sc->getFloor(pick(sc->xColumn), pick(sc->yRow)))
                return floor->gameObject().position().xy();
        std::uniform_real_distribution<float> across(-1.0f, static_cast<float>(sc->xColumn));
        std::uniform_real_distribution<float> up(-3.0f, static_cast<float>(sc->yRow));
        return {across(random_), up(random_)};
    }

    std::mt19937 random_;
};

TEST(BoardConsistencyTest, RandomGesturesOnEveryFrameOfManyTurnChangesKeepTheGridAndTheBoardTheSame) {
    TempDir data;
    GameProcess process(shippedOptions(data, 3));
    DriveSession session(process);
    Engine& engine = process.engine();
    RandomFinger finger(11);
    log::LogCapture logs;

    StrayWatch strays;
    int turnChanges = 0;
    int battles = 0;
    int frames = 0;
    while (turnChanges < 300 && frames < 40000) {
        if (!SceneController::SC() || SceneController::SC()->battlePhase != BattlePhases::Continue ||
            SceneController::SC()->turnCount >= 40) {
            json answer = json::parse(session.handleLine(kFirstMapBattle));
            ASSERT_EQ(answer["ok"], true) << answer.dump();
            ++battles;
        }
        const int turn = SceneController::SC()->turnCount;
        finger.act(engine);
        engine.tick();
        ++frames;
        std::string fault = gridFault();
        if (fault.empty()) fault = strays.fault(engine.isIdle());
        ASSERT_EQ(fault, "") << "frame " << frames << " of battle " << battles << ", turn " << turn;
        if (SceneController* sc = SceneController::SC(); sc && sc->turnCount > turn) ++turnChanges;
    }
    EXPECT_GE(turnChanges, 300) << "in " << frames << " frames";
    EXPECT_EQ(logs.messages(log::Level::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace cg::test
