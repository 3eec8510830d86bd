/*
 * Shows short messages to the player and keeps a record of them. Each call to hintPlayer looks for
 * a container, the main menu's first and the battle's otherwise, and puts a copy of the hint
 * template into it. The record is kept apart from the display, so a hint that cannot be shown is
 * still in it. takeShownHints hands the record over and empties it.
 */
#include "battle/display/player_hinter.h"

#include <gtest/gtest.h>

#include "battle/battle_links.h"
#include "core/resource_loader.h"
#include "display_fixture.h"

namespace cg::test {
namespace {

// hints() brings up the battle display on first use, so tests call it before the first hint that
// should be visible; textsUnder then reads the hints in child order.
class PlayerHinterTest : public DisplayTest {
  protected:
    GameObject& hints() { return *display().PlayerHinterPanelTrans(); }
    static std::vector<std::string> textsUnder(const GameObject& container) {
        std::vector<std::string> out;
        for (GameObject* hint : container.children())
            out.push_back(hint->getBehaviour<PlayerHinter>()->contentText->text);
        return out;
    }
};

TEST_F(PlayerHinterTest, HintsAreShownAndRecordedInOrderUntilRead) {
    GameObject& container = hints();
    PlayerHinter::hintPlayer("放置力不够");
    PlayerHinter::hintPlayer("");  // shows nothing
    PlayerHinter::hintPlayer("移动力不够");
    EXPECT_EQ(textsUnder(container), (std::vector<std::string>{"放置力不够", "移动力不够"}));
    EXPECT_EQ(PlayerHinter::takeShownHints(), (std::vector<std::string>{"放置力不够", "移动力不够"}));
    EXPECT_TRUE(PlayerHinter::takeShownHints().empty());
    PlayerHinter::hintPlayer("不能移动此单位");
    EXPECT_EQ(PlayerHinter::takeShownHints(), std::vector<std::string>{"不能移动此单位"});
}

TEST_F(PlayerHinterTest, TheContainerComesToTheFrontAndHintsGoAwayAfterTheirTime) {
    GameObject& container = hints();
    GameObject& parent = *container.parent();
    // Guards the test itself: if the container were already the last child, moving it to the front
    // would prove nothing.
    ASSERT_NE(container.siblingIndex(), parent.childCount() - 1);
    engine->setHeadlessStep(0.25f);
    PlayerHinter::hintPlayer("一");
    EXPECT_EQ(container.siblingIndex(), parent.childCount() - 1);
    // Ages the first hint by two frames. After four more it has had six and is gone, while the
    // second is still there with four; three further frames remove that one too.
    frames(2);
    PlayerHinter::hintPlayer("二");
    EXPECT_EQ(container.childCount(), 2u);
    frames(4);  // the first has been shown for its second
    EXPECT_EQ(textsUnder(container), std::vector<std::string>{"二"});
    frames(3);
    EXPECT_EQ(container.childCount(), 0u);
}

TEST_F(PlayerHinterTest, TheMainMenuContainerIsUsedWhileItExists) {
    GameObject& battleHints = hints();
    GameObject& menuHints = makeObject("MainMenuPanel").createChild("Hints");
    GameObject* menu = &menuHints;
    // The link is asked again for each hint, so clearing menu sends the next one to the battle's
    // container.
    BattleLinks::mainMenuHintContainer = [&menu] { return menu; };
    PlayerHinter::hintPlayer("菜单");
    menu = nullptr;  // the main menu panel is gone
    PlayerHinter::hintPlayer("战斗");
    EXPECT_EQ(textsUnder(menuHints), std::vector<std::string>{"菜单"});
    EXPECT_EQ(textsUnder(battleHints), std::vector<std::string>{"战斗"});
}

TEST_F(PlayerHinterTest, WithoutTemplateOrContainerTheHintIsStillRecorded) {
    PlayerHinter::hintPlayer("no display");  // no MainSceneUI yet
    EXPECT_TRUE(logs.contains(log::Level::Warning, "no hint container"));
    // The display has to come up before the loader is shut down, so that a container exists and
    // only the template is lacking.
    display();
    ResourceLoader::shutdown();
    PlayerHinter::hintPlayer("no template");
    EXPECT_TRUE(logs.contains(log::Level::Warning, "no template PlayerHinter"));
    EXPECT_EQ(hints().childCount(), 0u);
    EXPECT_EQ(PlayerHinter::takeShownHints(), (std::vector<std::string>{"no display", "no template"}));
}

}  // namespace
}  // namespace cg::test
