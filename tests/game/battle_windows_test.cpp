// The windows over a battle, played on the dressed first map (tests/fixtures/play) as the
// terminal game plays it: the end windows end the battle and show only buttons that lead
// somewhere, an open panel takes all input, Escape closes the panel on top, and the give-up
// button's label shows what it pays.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_field_controller.h"
#include "battle/display/main_scene_ui.h"
#include "battle/display/player_healths_panel.h"
#include "battle/hand/cards_panel.h"
#include "battle/scene_controller.h"
#include "game/drive_session.h"
#include "game/panel_buttons.h"
#include "game/play_session.h"
#include "game/tui_controller.h"
#include "game_fixture.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

class BattleWindowsTest : public ::testing::Test {
  protected:
    BattleWindowsTest() {
        process = std::make_unique<GameProcess>(playFixtureOptions(data));
        session = std::make_unique<PlaySession>(*process, PlayTarget{"Map_First", "BattleRoot", {}});
        tui = std::make_unique<TuiController>(*session);
        run(200);
    }
    void run(int frames = 200) {
        for (int i = 0; i < frames; ++i) {
            session->beforeFrame();
            process->engine().tick();
            tui->takeHints();
        }
    }
    void key(TuiKey k, char letter = 0) {
        tui->handleKey(k, letter);
        run();
    }
    static SceneController& sc() { return *SceneController::SC(); }
    static MainSceneUI& ui() { return *MainSceneUI::Single(); }
    static std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const PanelButton& b : openPanel().buttons) out.push_back(b.label);
        return out;
    }
    // Whether any input the player has changes the battle: a click on an empty floor (puts a
    // card), the next-turn key and the give-up key.
    void expectNothingReachesTheBoard() {
        int turn = sc().turnCount, energy = sc().putEnergy, copper = BattleFieldController::BC()->copperCoin;
        session->click(PlaySession::cellPoint({0, 0}));
        run();
        EXPECT_FALSE(session->nextTurn());
        EXPECT_FALSE(session->giveUp());
        key(TuiKey::Other, 'n');
        key(TuiKey::Other, 'g');
        run();
        EXPECT_EQ(sc().turnCount, turn);
        EXPECT_EQ(sc().putEnergy, energy);
        EXPECT_EQ(BattleFieldController::BC()->copperCoin, copper);
        EXPECT_EQ(sc().getNotFloor(0, 0), nullptr);
    }

    TempDir data;
    std::unique_ptr<GameProcess> process;
    std::unique_ptr<PlaySession> session;
    std::unique_ptr<TuiController> tui;
};

TEST_F(BattleWindowsTest, AWonBattleShowsItsWindowAndTakesNoMoreTurns) {
    ASSERT_EQ(sc().getNotFloor(0, 0), nullptr);
    sc().YouWin();
    run();
    EXPECT_TRUE(ui().WinWindow()->activeInHierarchy());
    EXPECT_EQ(sc().battlePhase, BattlePhases::Win);
    // Restart, the main menu and quitting all have somewhere to go in this program.
    EXPECT_EQ(labels(), (std::vector<std::string>{"从第一回合重来", "返回主菜单", "退出游戏"}));
    expectNothingReachesTheBoard();
    // The turn cycle itself takes no turn either, whoever asks.
    int turn = sc().turnCount;
    BattleFieldController::BC()->letNextTurn();
    BattleFieldController::BC()->cleanPutEnergy();
    run();
    EXPECT_EQ(sc().turnCount, turn);
    EXPECT_EQ(BattleFieldController::BC()->copperCoin, 0);
    // Escape does not close an end window; its button is reached by keys.
    key(TuiKey::Escape);
    EXPECT_TRUE(ui().WinWindow()->activeInHierarchy());
    EXPECT_FALSE(session->quitRequested());
    key(TuiKey::Down);  // past restart and the main menu to quitting
    key(TuiKey::Down);
    key(TuiKey::Enter);
    EXPECT_TRUE(session->quitRequested());
}

TEST_F(BattleWindowsTest, TheFailWindowOffersARevivalWhileAChanceIsLeftAndEndsTheBattleAfter) {
    sc().costSilverToRiviveChanceCount = 1;
    PlayerHealthsPanel::Single()->setHealthValue(0);
    run();
    ASSERT_TRUE(ui().FailWindow()->activeInHierarchy());
    EXPECT_EQ(sc().battlePhase, BattlePhases::Continue);
    EXPECT_EQ(labels(), (std::vector<std::string>{"复活（生命+1）", "从第一回合重来", "放弃并返回主菜单", "退出游戏"}));
    // The first shown button takes the first authored place: no gap above it.
    GameObject* revive = ui().FailWindow()->findChild("Revive");
    GameObject* restart = ui().FailWindow()->findChild("Restart");
    ASSERT_TRUE(revive && restart);
    EXPECT_TRUE(restart->activeSelf());
    expectNothingReachesTheBoard();
    key(TuiKey::Enter);  // revive
    EXPECT_FALSE(ui().FailWindow()->activeInHierarchy());
    EXPECT_EQ(PlayerHealthsPanel::Single()->HealthValue(), 1);
    int turn = sc().turnCount;
    key(TuiKey::Other, 'n');
    EXPECT_EQ(sc().turnCount, turn + 1);

    // The second fail ends the battle: no revival, no more turns.
    PlayerHealthsPanel::Single()->setHealthValue(0);
    run();
    EXPECT_EQ(sc().battlePhase, BattlePhases::Fail);
    EXPECT_TRUE(ui().FailWindow()->activeInHierarchy());
    EXPECT_EQ(labels(), (std::vector<std::string>{"从第一回合重来", "放弃并返回主菜单", "退出游戏"}));
    EXPECT_EQ(restart->localPosition().y, revive->localPosition().y)
        << "the restart button moved up into the first place";
    expectNothingReachesTheBoard();
}

TEST_F(BattleWindowsTest, ThePausePanelTakesAllInputAndEscapeClosesIt) {
    key(TuiKey::Escape);
    ASSERT_TRUE(ui().StopPanel()->activeInHierarchy());
    // This map's pause panel is one button: a click anywhere on it continues.
    OpenPanel panel = openPanel();
    ASSERT_EQ(panel.buttons.size(), 1u);
    EXPECT_EQ(panel.buttons[0].label, "暂停 点击继续");
    EXPECT_FALSE(session->nextTurn());
    EXPECT_FALSE(session->giveUp());
    key(TuiKey::Other, 'n');
    key(TuiKey::Other, 'g');
    EXPECT_EQ(sc().turnCount, 0);
    EXPECT_EQ(BattleFieldController::BC()->copperCoin, 0);
    // A click on the board reaches the panel, not the floor under it.
    session->click(PlaySession::cellPoint({0, 0}));
    run();
    EXPECT_FALSE(ui().StopPanel()->activeInHierarchy());
    EXPECT_EQ(sc().getNotFloor(0, 0), nullptr);
    EXPECT_EQ(sc().putEnergy, 2);
    // A second Escape closes it, and the board takes input again.
    key(TuiKey::Escape);
    ASSERT_TRUE(ui().StopPanel()->activeInHierarchy());
    key(TuiKey::Escape);
    EXPECT_FALSE(ui().StopPanel()->activeInHierarchy());
    key(TuiKey::Enter);
    EXPECT_NE(sc().getNotFloor(0, 0), nullptr);
    // Its button is reached by keys.
    key(TuiKey::Escape);
    key(TuiKey::Down);
    key(TuiKey::Enter);
    EXPECT_FALSE(ui().StopPanel()->activeInHierarchy());
}

TEST_F(BattleWindowsTest, GivingUpPaysWhatTheLabelShows) {
    // Giving up ends the turn and is paid on the energy the new turn restores: with one put of
    // two spent, the label already shows that pay.
    EXPECT_EQ(ui().NextTurnButton_CopperCoinText()->text, "+10");
    key(TuiKey::Enter);
    ASSERT_EQ(sc().putEnergy, 1);
    EXPECT_EQ(ui().NextTurnButton_CopperCoinText()->text, "+10");
    int turn = sc().turnCount;
    key(TuiKey::Other, 'g');
    EXPECT_EQ(sc().turnCount, turn + 1);
    EXPECT_EQ(BattleFieldController::BC()->copperCoin, 10);
    // A higher maximum shows at once.
    sc().addMaxPutEnergy(1);
    EXPECT_EQ(ui().NextTurnButton_CopperCoinText()->text, "+15");
    key(TuiKey::Other, 'g');
    EXPECT_EQ(BattleFieldController::BC()->copperCoin, 25);
}

TEST(BattleWindowsDriveTest, TheDriverCannotEndATurnUnderAnOpenPanel) {
    TempDir data;
    GameOptions options;
    options.contentDirectories = {fixtureDir("play")};
    options.dataDirectory = data.path();
    options.seed = 3;
    options.fast = true;
    GameProcess process(options);
    DriveSession drive(process);
    auto send = [&](const char* line) { return nlohmann::json::parse(drive.handleLine(line)); };
    ASSERT_EQ(send(R"({"cmd":"battle","map":"Map_First","stage":"BattleRoot"})")["ok"], true);
    ASSERT_EQ(send(R"({"cmd":"key","key":"Escape"})")["ok"], true);
    for (const char* line : {R"({"cmd":"next_turn"})", R"({"cmd":"give_up_turn"})"}) {
        nlohmann::json answer = send(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_EQ(answer["error"], "the panel StopPanel is open: use its buttons, or Escape when it closes so");
    }
    EXPECT_EQ(send(R"({"cmd":"button","name":"NextTurn"})")["ok"], false) << "covered by the panel";
    ASSERT_EQ(send(R"({"cmd":"key","key":"Escape"})")["ok"], true);
    EXPECT_EQ(send(R"({"cmd":"next_turn"})")["ok"], true);
    EXPECT_EQ(send(R"({"cmd":"state"})")["state"]["turn"], 1);
}

}  // namespace
}  // namespace cg::test
