// The desktop's inspection box on the dressed first map (tests/fixtures/play): hovering shows it
// at once, a still press after the hold time, a release or a move hides it, and a hold then a
// release leaves the hand as it was.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "game/inspection_box.h"
#include "game/interface_elements.h"
#include "game/piece_inspection.h"
#include "game/play_session.h"
#include "platform/pointer_input.h"
#include "game_fixture.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

class InspectionBoxTest : public ::testing::Test {
  protected:
    InspectionBoxTest() {
        process = std::make_unique<GameProcess>(playFixtureOptions(data));
        std::optional<PlayTarget> first = firstBattle();
        EXPECT_TRUE(first);
        session = std::make_unique<PlaySession>(*process,
                                                first.value_or(PlayTarget{"Map_First", "BattleRoot", {}}));
        frames(200, 0);
    }
    // Frames as the desktop runs them: the engine's tick, then the box.
    void frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            session->beforeFrame();
            process->engine().tick();
            box.update(process->engine(), seconds, true);
        }
    }
    PointerInput& pointer() { return process->engine().pointer(); }
    static Vec2 at(const NotFloor& piece) { return piece.gameObject().position().xy(); }
    // The driver's interface listing holds the box's first line.
    bool listed() {
        for (const auto& e : interfaceElements(process->engine()))
            if (!box.lines().empty() && e.value("text", std::string()) == box.lines().front() &&
                e.value("path", std::string()).rfind("InspectionBox", 0) == 0)
                return true;
        return false;
    }
    NotFloor* boardPiece() {
        SceneController* sc = SceneController::SC();
        for (int x = 0; x < sc->xColumn; ++x)
            for (int y = 0; y < sc->yRow; ++y)
                if (NotFloor* piece = sc->getNotFloor(x, y); piece && !piece->IsThisDestroyed()) return piece;
        return nullptr;
    }
    TempDir data;
    std::unique_ptr<GameProcess> process;
    std::unique_ptr<PlaySession> session;
    InspectionBox box;
};

TEST_F(InspectionBoxTest, HoveringAPieceOrACardShowsItsLinesUntilThePointerLeaves) {
    NotFloor* card = CardsPanel::Single()->getCard(0);
    NotFloor* piece = boardPiece();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(piece, nullptr);
    for (NotFloor* target : {card, piece}) {
        SCOPED_TRACE(target->PrefabName());
        pointer().move(at(*target));
        frames(1);
        EXPECT_EQ(box.shown(), target);
        ASSERT_FALSE(box.lines().empty());
        EXPECT_EQ(box.lines().front(), inspectPiece(*target).front());
        EXPECT_TRUE(listed());
        // Away from every piece (far outside the board), the box goes.
        pointer().move({1000, 1000});
        frames(1);
        EXPECT_EQ(box.shown(), nullptr);
        EXPECT_FALSE(listed());
    }
    // The mouse outside the window inspects nothing.
    pointer().move(at(*card));
    box.update(process->engine(), 0.1f, false);
    EXPECT_EQ(box.shown(), nullptr);
}

TEST_F(InspectionBoxTest, AStillPressShowsAfterTheHoldAndAReleaseLeavesTheHandAsItWas) {
    SceneController* sc = SceneController::SC();
    NotFloor* card = CardsPanel::Single()->getCard(0);
    ASSERT_NE(card, nullptr);
    int energy = sc->putEnergy;
    pointer().move(at(*card));
    pointer().press(at(*card));
    frames(1, InspectionBox::kHoldSeconds / 2);
    EXPECT_EQ(box.shown(), nullptr);
    frames(1, InspectionBox::kHoldSeconds / 2);
    EXPECT_EQ(box.shown(), card);
    pointer().release(at(*card));
    pointer().move({1000, 1000});
    frames(60);
    EXPECT_EQ(box.shown(), nullptr);
    EXPECT_EQ(CardsPanel::Single()->getCard(0), card);
    EXPECT_EQ(sc->putEnergy, energy);
}

TEST_F(InspectionBoxTest, APressThatMovesIsADragAndShowsNothing) {
    NotFloor* card = CardsPanel::Single()->getCard(0);
    ASSERT_NE(card, nullptr);
    Vec2 start = at(*card);
    pointer().move(start);
    pointer().press(start);
    pointer().move({start.x, start.y + 2 * InspectionBox::kHoldSlack});
    frames(1, 2 * InspectionBox::kHoldSeconds);
    EXPECT_EQ(box.shown(), nullptr);
    pointer().move(start);  // back over the press: still a drag, not a hold
    frames(1, 2 * InspectionBox::kHoldSeconds);
    EXPECT_EQ(box.shown(), nullptr);
    pointer().release(start);
    frames(1);
}

}  // namespace
}  // namespace cg::test
