/*
 * Sends a flying item from a screen point to the move energy text and checks its path, its arrival
 * event and its end. The fixture puts the target at a known place and notes who arrived where.
 * Positions are computed from the elapsed share of a half-second flight, so the frame step is
 * fixed at a tenth of a second.
 */
#include "battle/display/fly_ui.h"

#include <gtest/gtest.h>

#include "battle/display/main_scene_ui.h"
#include "battle/events/fly_ui_event.h"
#include "battle_scene.h"
#include "core/resource_loader.h"
#include "platform/camera.h"

namespace cg::test {
namespace {

class FlyUITest : public BattleSceneTest {
  protected:
    FlyUITest() {
        startBattle("Stage_Empty");
        engine->setHeadlessStep(0.1f);
        dest().setPosition({4, 6, 0});
        record(EventEnums::OnFlyUIArrive, [this](EventData& data) {
            auto& arrival = dynamic_cast<FlyUIEvent&>(data);
            arrivals.push_back({arrival.Who.get(), arrival.Dest.get()});
        });
    }
    static GameObject& dest() { return MainSceneUI::Single()->MoveEnergyText()->gameObject(); }
    // Maps through the current camera and a viewport of the reference size, giving the start point
    // the item is expected to use.
    static Vec2 world(Vec2 screen) {
        return ScreenMapping(Camera::currentView(), Viewport{0, 0, kReferenceWidth, kReferenceHeight})
            .screenToWorld(screen);
    }

    std::vector<std::pair<FlyUI*, GameObject*>> arrivals;
};

TEST_F(FlyUITest, FliesToTheMoveEnergyTextFollowingItAndArrivesOnceThenFadesAway) {
    FlyUI* item = FlyUI::create(*ResourceLoader::getPrefabNoWarning("FlyUI_Spark"), {270, 480});
    ASSERT_NE(item, nullptr);
    Weak<FlyUI> alive = item;
    EXPECT_EQ(item->gameObject().parent(), &MainSceneUI::Single()->gameObject());
    const Vec2 start = world({270, 480});
    EXPECT_EQ(item->startPosition, start);
    EXPECT_EQ(item->gameObject().position().z, MainSceneUI::Single()->gameObject().position().z + 2);

    frames(2);  // 0.2 of 0.5 seconds: two fifths of the way
    Vec3 at = item->gameObject().position();
    EXPECT_NEAR(at.x, start.x + (4 - start.x) * 0.4f, 1e-4);
    EXPECT_NEAR(at.y, start.y + (6 - start.y) * 0.4f, 1e-4);

    // The path is always measured from the start point to the target's present place. After 0.3 of
    // 0.5 seconds x is therefore start + (-2 - start) * 0.6, with no trace of the earlier target
    // at 4.
    dest().setPosition({-2, 1, 0});  // the target moves: the item follows it
    frames(1);
    at = item->gameObject().position();
    EXPECT_NEAR(at.x, start.x + (-2 - start.x) * 0.6f, 1e-4);
    EXPECT_TRUE(arrivals.empty());

    // Six frames make 0.6 seconds. The item is compared with the recorded pointer now, before it
    // fades and is destroyed.
    frames(3);  // past half a second: it lands on the target and announces it, once
    at = item->gameObject().position();
    EXPECT_NEAR(at.x, -2, 1e-4);
    EXPECT_NEAR(at.y, 1, 1e-4);
    EXPECT_TRUE(item->IsArrive);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].first, item);
    EXPECT_EQ(arrivals[0].second, &dest());

    settle();  // fades out and goes
    EXPECT_FALSE(alive);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(FlyUITest, ATemplateWithoutAFlyUIIsRefused) {
    EXPECT_EQ(FlyUI::create(*ResourceLoader::getPrefabNoWarning("Flotage_Middle"), {0, 0}), nullptr);
    EXPECT_TRUE(logs.contains(log::Level::Warning, "is not a flying display item"));
}

}  // namespace
}  // namespace cg::test
