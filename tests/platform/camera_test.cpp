/*
 * Checks the camera in three steps: fitting a portrait viewport into a window, converting between
 * world units and screen pixels through that viewport, and choosing which camera supplies the
 * view. The first two are pure arithmetic; the third needs a running engine with objects and
 * scenes.
 */
#include "platform/camera.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace cg::test {
namespace {

TEST(CameraTest, LetterboxKeepsThePortraitAspectCentred) {
    struct Case {
        float w, h;
        Viewport expected;
    };
    // The viewport keeps 540:960. A 900 x 960 window is too wide, so the 360 spare pixels are
    // split into 180 on each side; 540 x 1200 leaves 120 above and below. A zero or negative size
    // gives an empty viewport.
    for (Case c : {Case{540, 960, {0, 0, 540, 960}}, Case{900, 960, {180, 0, 540, 960}},
                   Case{540, 1200, {0, 120, 540, 960}}, Case{1080, 1920, {0, 0, 1080, 1920}},
                   Case{0, 960, {}}, Case{-5, 10, {}}}) {
        EXPECT_EQ(letterbox(c.w, c.h), c.expected) << c.w << "x" << c.h;
    }
}

TEST(CameraTest, MapsWorldToPixelsAndBack) {
    // 10 world units high in a 540 x 960 viewport 180 pixels from the left: 96 pixels a unit.
    ScreenMapping m({{2, 3}, 10}, {180, 0, 540, 960});
    EXPECT_FLOAT_EQ(m.pixelsPerUnit(), 96);
    // The camera's centre falls in the middle of the viewport: 180 + 540 / 2 is 450 and 960 / 2 is
    // 480.
    EXPECT_EQ(m.worldToScreen({2, 3}), (Vec2{450, 480}));
    EXPECT_EQ(m.worldToScreen({3, 4}), (Vec2{546, 384}));  // y up in the world, down on screen
    for (Vec2 p : {Vec2{0, 0}, Vec2{-1.5f, 7.25f}, Vec2{4, -2}}) {
        Vec2 back = m.screenToWorld(m.worldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-4);
        EXPECT_NEAR(back.y, p.y, 1e-4);
    }
    // 1080 x 1920 is twice the 540 x 960 reference size.
    EXPECT_FLOAT_EQ(ScreenMapping({}, {0, 0, 1080, 1920}).referenceScale(), 2);
    // A degenerate view maps every pixel to its centre instead of dividing by zero.
    EXPECT_EQ(ScreenMapping({{1, 1}, 0}, {0, 0, 540, 960}).screenToWorld({10, 10}), (Vec2{1, 1}));
}

class CurrentCameraTest : public EngineTest {};

TEST_F(CurrentCameraTest, FirstActiveCameraOfTheActiveSceneElseTheDefaultView) {
    EXPECT_EQ(Camera::current(), nullptr);
    EXPECT_EQ(Camera::currentView().worldHeight, CameraView::kDefaultWorldHeight);

    GameObject& kept = makeObject("Kept");
    kept.setPosition({9, 9, 0});
    auto& persistent = kept.addBehaviour<Camera>();
    engine->keepAcrossScenes(kept);
    // A camera on an object kept across scenes is used while the active scene has none of its own.
    EXPECT_EQ(Camera::current(), &persistent);

    GameObject& off = makeObject("Off");
    off.addBehaviour<Camera>();
    off.setActive(false);
    GameObject& on = makeObject("On");
    on.setPosition({2, 3, 0});
    auto& camera = on.addBehaviour<Camera>();
    camera.worldHeight = 9.6f;
    // The scene's own camera wins although the kept one was created first, and the camera on the
    // inactive object is passed over.
    EXPECT_EQ(Camera::current(), &camera);
    CameraView view = Camera::currentView();
    EXPECT_EQ(view.centre, (Vec2{2, 3}));
    EXPECT_FLOAT_EQ(view.worldHeight, 9.6f);

    // Disabling the component alone is enough to drop it, though its object stays active.
    camera.setEnabled(false);
    EXPECT_EQ(Camera::current(), &persistent);
}

}  // namespace
}  // namespace cg::test
