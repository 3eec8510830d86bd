// The desktop's turn-end preview on the dressed first map (tests/fixtures/play): the held "预览"
// button and a dragged card show the cells the preview foretells; a release hides them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "catalogue/preview/turn_end_preview.h"
#include "game/interface_elements.h"
#include "game/play_session.h"
#include "game/turn_end_marks.h"
#include "platform/pointer_input.h"
#include "game_fixture.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

class TurnEndMarksTest : public ::testing::Test {
  protected:
    TurnEndMarksTest() {
        process = std::make_unique<GameProcess>(playFixtureOptions(data));
        std::optional<PlayTarget> first = firstBattle();
        EXPECT_TRUE(first);
        // A failed EXPECT does not leave the constructor, so value_or gives a usable target where
        // reading an empty optional would be undefined.
        session = std::make_unique<PlaySession>(*process,
                                                first.value_or(PlayTarget{"Map_First", "BattleRoot", {}}));
        frame(200);
    }
    // The marks update after the tick, so they read the state this frame has just produced. A test
    // can therefore set the pointer, run one frame and check the marks straight away.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            session->beforeFrame();
            process->engine().tick();
            marks.update(process->engine());
        }
    }
    // Finds the button by its label and takes the first two numbers of its world position. Without
    // a match the test is marked as failed but runs on with a default position.
    Vec2 buttonAt() {
        for (const auto& e : interfaceElements(process->engine()))
            if (e.value("text", std::string()) == "预览")
                return {e["world"][0].get<float>(), e["world"][1].get<float>()};
        ADD_FAILURE() << "no 预览 button";
        return {};
    }
    // Several strikes can hit one cell, so a cell is kept only at its first strike: strikes on
    // (1,2), (3,0), (1,2) give (1,2), (3,0). The tests compare whole vectors, so the marks must
    // come in this order too.
    static std::vector<Vec2i> foretoldCells() {
        std::vector<Vec2i> cells;
        for (const ForetoldStrike& s : previewTurnEnd().strikes)
            if (std::find(cells.begin(), cells.end(), s.to) == cells.end()) cells.push_back(s.to);
        return cells;
    }
    // Members are destroyed from the bottom up, so the session goes before the process it was
    // built on, and the data directory goes last.
    TempDir data;
    std::unique_ptr<GameProcess> process;
    std::unique_ptr<PlaySession> session;
    TurnEndMarks marks;
};

TEST_F(TurnEndMarksTest, HoldingThePreviewButtonMarksTheForetoldCellsUntilRelease) {
    EXPECT_FALSE(marks.showing());
    Vec2 at = buttonAt();
    process->engine().pointer().press(at);
    frame();
    EXPECT_TRUE(marks.showing());
    EXPECT_EQ(marks.markedCells(), foretoldCells());
    process->engine().pointer().release(at);
    frame();
    EXPECT_FALSE(marks.showing());
    EXPECT_TRUE(marks.markedCells().empty());
}

TEST_F(TurnEndMarksTest, DraggingACardShowsThePreview) {
    NotFloor* card = CardsPanel::Single()->getCard(0);
    ASSERT_NE(card, nullptr);
    Vec2 at = card->gameObject().position().xy();
    // Taken before the pointer touches the card, so the marks shown during the drag are compared
    // with the preview of the untouched board.
    std::vector<Vec2i> before = foretoldCells();
    PointerInput& pointer = process->engine().pointer();
    pointer.press(at);
    frame();
    EXPECT_FALSE(marks.showing());  // a press alone is not a drag
    pointer.move({at.x, at.y + 1});
    frame();
    EXPECT_TRUE(marks.showing());
    EXPECT_EQ(marks.markedCells(), before);
    // Back to the starting point first, so the card is let go where it was picked up.
    pointer.move(at);
    pointer.release(at);
    frame();
    EXPECT_FALSE(marks.showing());
}

}  // namespace
}  // namespace cg::test
