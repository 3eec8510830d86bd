// The terminal game on the dressed first map (tests/fixtures/play): its picture and its keys,
// played frame by frame as the terminal loop plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/battle_field_controller.h"
#include "battle/scene_controller.h"
#include "game/play_session.h"
#include "game/tui_controller.h"
#include "game_fixture.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

TEST(TuiTextTest, WidthsCountChineseAsTwoColumnsAndFitPadsOrCuts) {
    struct Case {
        const char* text;
        int width;
        int fit;
        const char* fitted;
    };
    for (Case c : {Case{"", 0, 3, "   "}, Case{"abc", 3, 2, "ab"}, Case{"骑士", 4, 6, "骑士  "},
                   Case{"史莱姆王", 8, 5, "史莱 "}, Case{"★2×3", 4, 4, "★2×3"},
                   Case{"\x1b[97m骑", 2, 2, "\x1b[97m骑"}, Case{"\xff\xfe", 2, 1, "\xff"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(displayWidth(c.text), c.width);
        EXPECT_EQ(fitWidth(c.text, c.fit), c.fitted);
    }
}

class TuiTest : public ::testing::Test {
  protected:
    TuiTest() {
        process = std::make_unique<GameProcess>(playFixtureOptions(data));
        std::optional<PlayTarget> first = firstBattle();
        EXPECT_TRUE(first);
        session = std::make_unique<PlaySession>(*process,
                                                first.value_or(PlayTarget{"Map_First", "BattleRoot", {}}));
        tui = std::make_unique<TuiController>(*session);
        run(200);
    }
    // Frames as the terminal loop runs them: the next pointer step, a frame, the new hints.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            session->beforeFrame();
            process->engine().tick();
            tui->takeHints();
        }
    }
    void keys(const std::string& letters) {
        for (char c : letters) tui->handleKey(c == '\n' ? TuiKey::Enter : TuiKey::Other, c);
        run(200);
    }
    // The plain picture in a standard 80 x 24 terminal (or the size given).
    std::vector<std::string> lines(int columns = 80, int height = 24) const {
        return tui->draw(columns, height).text();
    }
    std::string picture(int columns = 80, int height = 24) const {
        std::string all;
        for (const std::string& line : lines(columns, height)) all += line + "\n";
        return all;
    }
    // The line of the cell's row in the compact layout (the status and the column numbers first).
    std::string row(int y) const {
        return lines().at(static_cast<std::size_t>(2 + (SceneController::SC()->yRow - 1 - y)));
    }
    static bool startsWith(const std::string& s, const std::string& start) { return s.rfind(start, 0) == 0; }

    TempDir data;
    std::unique_ptr<GameProcess> process;
    std::unique_ptr<PlaySession> session;
    std::unique_ptr<TuiController> tui;
};

TEST_F(TuiTest, ThePictureShowsTheBoardTheHandAndTheDisplayTexts) {
    EXPECT_EQ(firstBattle()->map, "Map_First");
    std::string p = picture();
    for (const char* shown :
         {"林间小路", "生命 ♥3", "波次 0/3", "铜币 0", "放置力 2", "移动力 3", "[g 结束回合 +10]", "手 "})
        EXPECT_NE(p.find(shown), std::string::npos) << shown << "\n" << p;
    // The bottom row: the cursor on the empty floor (0, 0), the levelled knight with its power.
    EXPECT_TRUE(startsWith(row(0), "0  [    ·     ] +骑士   ★5 ")) << row(0);
    // The slime is marked as an enemy; the hand holds six cards.
    EXPECT_NE(row(6).find("!史莱姆"), std::string::npos) << row(6);
    std::vector<std::string> all = lines();
    auto hand = std::find_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind("手 ", 0) == 0; });
    ASSERT_NE(hand, all.end());
    EXPECT_EQ(std::count(hand->begin(), hand->end(), '+'), 6) << *hand;
    // The cells carry their appearance colours for the terminal to paint.
    bool painted = false;
    for (const TuiLine& line : tui->draw(80, 24).lines)
        for (const TuiSpan& span : line.spans) painted = painted || span.background.has_value();
    EXPECT_TRUE(painted);
}

TEST_F(TuiTest, ThePictureFitsTheTerminalOrSaysItIsTooSmall) {
    struct Case {
        int columns, height;
        bool roomy;
    };
    for (Case c : {Case{80, 24, false}, Case{100, 40, true}, Case{140, 24, false}}) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.height));
        std::vector<std::string> all = lines(c.columns, c.height);
        EXPECT_EQ(static_cast<int>(all.size()), c.height);
        for (const std::string& line : all) EXPECT_LE(displayWidth(line), c.columns) << line;
        EXPECT_NE(all.front().find("林间小路"), std::string::npos);
        EXPECT_NE(all.back().find("q 退出"), std::string::npos);
        // Roomy: two lines a cell, the knight's level under its name.
        EXPECT_EQ(picture(c.columns, c.height).find("+★2") != std::string::npos, c.roomy);
    }
    std::vector<std::string> small = lines(60, 20);
    ASSERT_FALSE(small.empty());
    EXPECT_TRUE(startsWith(small[0], "终端太小: 需要至少 ")) << small[0];
    EXPECT_NE(small[0].find("现在 60 x 20"), std::string::npos) << small[0];
}

TEST_F(TuiTest, KeysPutAMoveAndGiveUpTheTurn) {
    // Enter on the empty floor puts the card of column 0 there and costs one put energy.
    keys("\n");
    EXPECT_FALSE(startsWith(row(0), "0  [    ·")) << row(0);
    EXPECT_NE(picture().find("放置力 1"), std::string::npos) << picture();

    // m on the knight, two cells up and Enter: a move by drag, paid in move energy.
    std::string before = row(1);
    keys("lm");
    EXPECT_EQ(tui->marks().pickedCell, (Vec2i{1, 0}));
    EXPECT_NE(row(1), before) << "the floors show what a move there costs: " << row(1);
    keys("kk");
    EXPECT_NE(row(0).find("<+骑士"), std::string::npos) << "the chosen piece is marked: " << row(0);
    keys("\n");
    EXPECT_NE(row(2).find("[+骑士"), std::string::npos) << picture();
    EXPECT_EQ(SceneController::SC()->getNotFloor(1, 0), nullptr);
    EXPECT_NE(picture().find("移动力 1"), std::string::npos) << picture();

    // g gives up the rest of the turn, which pays copper; the header shows what the battle holds.
    int turn = SceneController::SC()->turnCount;
    keys("g");
    EXPECT_EQ(SceneController::SC()->turnCount, turn + 1);
    int copper = BattleFieldController::BC()->copperCoin;
    EXPECT_GT(copper, 0);
    EXPECT_NE(picture().find("铜币 " + std::to_string(copper)), std::string::npos) << picture();
}

TEST_F(TuiTest, ARefusedMoveShowsItsHintAndTheCursorStaysOnTheBoard) {
    // The rock cannot be moved: the refusal comes back as a hint line.
    keys("kkkllm");  // (2, 3)
    keys("j\n");
    ASSERT_FALSE(tui->hints().empty()) << picture();
    EXPECT_NE(picture().find("提示: " + tui->hints().back()), std::string::npos);
    // A hint goes once it is old, as on the screen.
    run(static_cast<int>(TuiController::kHintSeconds * 60) + 10);
    EXPECT_TRUE(tui->hints().empty());
    EXPECT_EQ(picture().find("提示: "), std::string::npos) << picture();
    // The cursor stops at the edges, and down from the bottom row reaches the hand and back.
    keys("jjjjjjjjhhhhhh");
    EXPECT_TRUE(tui->marks().inHand);
    EXPECT_EQ(tui->marks().slot, 0);
    keys("k");
    EXPECT_FALSE(tui->marks().inHand);
    EXPECT_EQ(tui->marks().cell, (Vec2i{0, 0}));
    // q quits.
    EXPECT_FALSE(tui->handleKey(TuiKey::Other, 'q'));
}

TEST_F(TuiTest, ThePaneInspectsForetellsAndLogs) {
    // i: what the knight is.
    keys("li");
    std::string p = picture(140, 40);
    EXPECT_NE(p.find("骑士  [我方]"), std::string::npos) << p;
    EXPECT_NE(p.find("力量 5"), std::string::npos) << p;
    // p: the turn end foretold, with the note that the new row is drawn at random.
    keys("p");
    p = picture(140, 40);
    EXPECT_NE(p.find("回合结束时:"), std::string::npos) << p;
    EXPECT_NE(p.find("随机"), std::string::npos) << p;
    // Back to the log, which tells the turn end once it came.
    keys("pn");
    p = picture(140, 40);
    EXPECT_NE(p.find("战斗记录:"), std::string::npos) << p;
    EXPECT_NE(p.find("第 1 回合结束"), std::string::npos) << p;
    // With one put energy left, the cursor's card is the last put of the turn.
    keys("h\nl");
    EXPECT_NE(picture().find("最后一次放置"), std::string::npos) << picture();
}

}  // namespace
}  // namespace cg::test
