/*
 * Checks the battle display by calling its show methods or sending it input and events, then
 * reading back the texts, colours and active flags that result. Each test takes the display from
 * the fixture. The back key and wave banner tests also point BattleLinks hooks at local variables,
 * so one display can be led through several battle states by changing a variable.
 */
#include "battle/display/main_scene_ui.h"

#include <gtest/gtest.h>

#include "battle/battle_links.h"
#include "battle/display/flotage.h"
#include "battle/display/wave_change_hinter.h"
#include "battle/events/wave_event.h"
#include "display_fixture.h"

namespace cg::test {
namespace {

using MainSceneUITest = DisplayTest;

// The component alone is not enough to be found: one on an object with another name is passed
// over. Once the found display is destroyed the lookup gives null, not a stale pointer, and then
// finds its replacement.
TEST_F(MainSceneUITest, SingleFindsTheDisplayAndFindsTheNextOneWhenItIsGone) {
    EXPECT_EQ(MainSceneUI::Single(), nullptr);
    makeObject("NotTheDisplay").addBehaviour<MainSceneUI>();
    EXPECT_EQ(MainSceneUI::Single(), nullptr);
    MainSceneUI& first = display();
    EXPECT_EQ(MainSceneUI::Single(), &first);
    // Destroyed immediately, so the next lookup needs no frame in between.
    engine->destroyImmediate(first.gameObject());
    EXPECT_EQ(MainSceneUI::Single(), nullptr);
    MainSceneUI* second =
        prefab("MainSceneUI").instantiate(engine->activeScene()).getBehaviour<MainSceneUI>();
    EXPECT_EQ(MainSceneUI::Single(), second);
    EXPECT_EQ(PlayerHealthsPanel::Single(), second->PlayerHealthsPanelSingle());
}

// Copper gets a plus sign from zero upwards, so 0 reads "+0", while -10 keeps just its own minus.
// Energy is printed without an added sign.
TEST_F(MainSceneUITest, PutEnergyAndTheCopperOfGivingUp) {
    struct Case {
        int putEnergy, copper;
        const char* energy;
        const char* copperText;
    };
    const Case cases[] = {{3, 15, "3", "+15"}, {0, 0, "0", "+0"}, {2, 0, "2", "+0"}, {-2, -10, "-2", "-10"}};
    MainSceneUI& ui = display();
    for (const Case& c : cases) {
        ui.showPutEnergy(c.putEnergy, c.copper);
        EXPECT_EQ(ui.PutEnergyText()->text, c.energy);
        EXPECT_EQ(ui.NextTurnButton_CopperCoinText()->text, c.copperText);
    }
}

// The arguments are the old and the new value, and the float shows new minus old: 2 to 5 gives a
// green "+3", 5 to 2 a red "-3". An unchanged value updates the text but floats nothing, hence two
// floats from three calls.
TEST_F(MainSceneUITest, MoveEnergyChangesFloatAtTheMoveEnergyText) {
    MainSceneUI& ui = display();
    ui.showMoveEnergy(2, 5);
    ui.showMoveEnergy(5, 2);
    ui.showMoveEnergy(2, 2);
    EXPECT_EQ(ui.MoveEnergyText()->text, "2");
    std::vector<Flotage*> shown = ui.ExistingFlotagesMap().at({4, 7});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->FlotageText()->text, "+3");
    EXPECT_EQ(shown[0]->FlotageText()->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(shown[1]->FlotageText()->text, "-3");
    EXPECT_EQ(shown[1]->FlotageText()->color, (Color{1, 0, 0, 1}));
}

TEST_F(MainSceneUITest, BannersForetellAndCounters) {
    MainSceneUI& ui = display();
    ui.showMaxPutEnergyGoUp(4);
    EXPECT_TRUE(ui.MaxPutEnergyGoUpHinter()->activeSelf());
    EXPECT_EQ(ui.MaxPutEnergyGoUpHinterText()->text, "4");
    // The argument is the amount to be lost, so 2 is shown as "-2".
    ui.showChangePutEnergyForetell(2);
    EXPECT_TRUE(ui.ChangePutEnergyForetell()->activeSelf());
    EXPECT_EQ(ui.ChangePutEnergyForetellText()->text, "-2");
    ui.closeChangePutEnergyForetell();
    EXPECT_FALSE(ui.ChangePutEnergyForetell()->activeSelf());
    ui.showCopperCoin(120);
    ui.showCurrentWaveCount(2);
    ui.showAllWaveCount(5);
    ui.showStageTitle("第一关");
    EXPECT_EQ(ui.CopperCoinText()->text, "120");
    EXPECT_EQ(ui.CurrentWaveCountText()->text, "2");
    EXPECT_EQ(ui.AllWaveCountText()->text, "5");
    EXPECT_EQ(ui.StageTitleText()->text, "第一关");
}

TEST_F(MainSceneUITest, TheBackKeyPausesOnlyAFightThePlayerMayAct) {
    MainSceneUI& ui = display();
    BattlePhases phase = BattlePhases::Continue;
    // Captured by reference, so assigning to phase below changes what the display is told.
    BattleLinks::battlePhase = [&phase] { return phase; };
    // Presses back, runs a frame so the press is handled, and notes whether the panel opened. It
    // closes the panel again so that each call starts from the same state.
    auto back = [&] {
        engine->pointer().pressBack();
        frames(1);
        bool opened = ui.StopPanel()->activeSelf();
        ui.StopPanel()->setActive(false);
        return opened;
    };
    gc.resistPlayerControl("moving");
    EXPECT_FALSE(back());
    // Lifted before the next case, so that the Fail phase alone must keep the panel shut.
    gc.cancelResistPlayerControl("moving");
    phase = BattlePhases::Fail;
    EXPECT_FALSE(back());
    phase = BattlePhases::Continue;
    EXPECT_TRUE(back());
    frames(1);  // a press is used once
    EXPECT_FALSE(ui.StopPanel()->activeSelf());
}

// The same event is broadcast twice and only hasWave differs, so the banner's change can come from
// nothing else.
TEST_F(MainSceneUITest, TheWaveBannerShowsTheNewWaveWhileThereIsACurrentWave) {
    MainSceneUI& ui = display();
    bool hasWave = false;
    BattleLinks::hasCurrentWave = [&hasWave] { return hasWave; };
    auto wave = std::make_shared<WaveEvent>();
    wave->OriWaveOrder = 1;
    wave->CurrrentWaveOrder = 2;
    // Holds a plain pointer; the shared pointer above keeps the event alive through both
    // broadcasts.
    Value args[] = {Value(static_cast<Object*>(wave.get()))};
    GameObject& banner = *ui.WaveChangeHinter()->openController;

    ui.gameObject().broadcast("OnWaveChange", args);
    EXPECT_FALSE(banner.activeSelf());
    hasWave = true;
    ui.gameObject().broadcast("OnWaveChange", args);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_EQ(ui.WaveChangeHinter()->waveOrderText->text, "2");
}

}  // namespace
}  // namespace cg::test
