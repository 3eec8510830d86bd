/*
 * Builds small object trees, collects their draw items from the engine and checks which items
 * appear, in what order and where. The sprite and label helpers give an item a recognisable name
 * or text, and drawn turns the collected items back into those strings, so an expected order reads
 * as a plain list. The last two tests look at the items themselves, for their placement and for a
 * trail that changes over several frames.
 */
#include "platform/draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sprite_renderer.h"
#include "platform/trail_renderer.h"
#include "support/engine_fixture.h"

namespace cg::test {
namespace {

class DrawListTest : public EngineTest {
  protected:
    // Names the sprite after its object, which is how drawn can tell the items apart. The returned
    // reference lets a test change the component further.
    SpriteRenderer& sprite(GameObject& o, std::string layer, int order = 0) {
        auto& s = o.addBehaviour<SpriteRenderer>();
        s.sprite = o.name();
        s.sortingLayerName = std::move(layer);
        s.sortingOrder = order;
        return s;
    }
    UiText& label(GameObject& parent, std::string text) {
        auto& t = parent.createChild(text).addBehaviour<UiText>();
        t.text = std::move(text);
        return t;
    }
    // The drawn sprites' names and texts, in draw order.
    std::vector<std::string> drawn() {
        std::vector<DrawItem> items;
        collectDrawItems(*engine, items);
        std::vector<std::string> out;
        for (const DrawItem& i : items) out.push_back(i.kind == DrawKind::Text ? *i.text : *i.sprite);
        return out;
    }
};

TEST_F(DrawListTest, SortsByLayerThenOrderThenTreeOrder) {
    GameObject& root = makeObject("Root");
    sprite(root.createChild("topA"), "Top");
    sprite(root.createChild("piece"), "NotFloor", 2);
    sprite(root.createChild("floor"), "Floor");
    sprite(root.createChild("low"), "NotFloor", -1);
    sprite(root.createChild("topB"), "Top");
    sprite(root.createChild("unknownLayer"), "Sky");
    GameObject& kept = makeObject("kept");
    sprite(kept, "Top");
    engine->keepAcrossScenes(kept);  // the persistent scene comes first in tree order
    // Within NotFloor, low with order -1 comes before piece with order 2. The unknown layer falls
    // behind floor but ahead of low, although its own order is 0. The three on Top share order 0,
    // so their place in the tree decides.
    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"floor", "unknownLayer", "low", "piece", "kept", "topA", "topB"}));
}

TEST_F(DrawListTest, InterfaceElementsFollowTheirCanvasOrTheirSprite) {
    GameObject& piece = makeObject("piece");
    sprite(piece, "Floor", 5);
    label(piece, "power");  // on the piece's layer, right after it
    GameObject& ui = makeObject("ui");
    ui.addBehaviour<Canvas>();
    ui.addBehaviour<UiImage>().sprite = "panel";
    GameObject& floor = makeObject("floor");
    sprite(floor, "Floor", 5);
    // The text has neither a canvas nor a sprite above it, yet it is drawn after the panel and not
    // dropped.
    label(makeObject("loose"), "loose");  // no canvas, no sprite: the interface layer
    EXPECT_EQ(drawn(), (std::vector<std::string>{"piece", "power", "floor", "panel", "loose"}));
}

TEST_F(DrawListTest, SkipsWhatCannotBeSeen) {
    GameObject& root = makeObject("Root");
    sprite(root.createChild("shown"), "Floor");
    GameObject& hidden = root.createChild("hidden");
    sprite(hidden, "Floor");
    // This sprite is active itself and is skipped only because its parent is not.
    sprite(hidden.createChild("underHidden"), "Floor");
    hidden.setActive(false);
    sprite(root.createChild("disabled"), "Floor").setEnabled(false);
    sprite(root.createChild("clear"), "Floor").color.a = 0;
    GameObject& flat = root.createChild("flat");
    // A zero scale on one axis is enough to leave nothing to draw.
    flat.setLocalScale({1, 0, 1});
    sprite(flat, "Floor");
    label(root, "");
    label(root, "zeroSize").fontSize = 0;
    EXPECT_EQ(drawn(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, PlacesBoxesAndTextsInTheWorld) {
    GameObject& parent = makeObject("parent");
    parent.setPosition({1, 2, 0});
    parent.setLocalScale({2, -3, 1});
    parent.setLocalRotation(90);
    GameObject& child = parent.createChild("child");
    child.setLocalPosition({0.5f, 0, 0});
    sprite(child, "Floor");
    auto& text = child.addBehaviour<UiText>();
    text.text = "中";
    text.fontSize = 20;
    std::vector<DrawItem> items;
    collectDrawItems(*engine, items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NEAR(items[0].centre.x, 1, 1e-5);  // (0.5, 0) scaled by 2, turned a quarter: (0, 1)
    // The turned offset (0, 1) is added to the parent's position (1, 2), which gives (1, 3).
    EXPECT_NEAR(items[0].centre.y, 3, 1e-5);
    EXPECT_EQ(items[0].size, (Vec2{2, 3}));  // a mirrored scale draws the same size
    EXPECT_EQ(items[0].rotation, 90);
    // Font size 20 times the vertical scale of 3, again without its sign.
    EXPECT_EQ(items[1].textHeight, 60);
}

TEST_F(DrawListTest, ATrailFadesBehindItsMoverAndFinishesByItselfWhenLeftBehind) {
    GameObject& mover = makeObject("mover");
    GameObject& trailObject = mover.createChild("trail");
    auto& trail = trailObject.addBehaviour<TrailRenderer>();
    trail.time = 0.5f;
    Weak<GameObject> left(trailObject);
    // Moves by 0.2 a frame, so the mover ends at x = 1 with a trail of points behind it.
    for (int i = 1; i <= 5; ++i) {
        mover.setPosition({0.2f * static_cast<float>(i), 0, 0});
        frames(1);
    }
    std::vector<DrawItem> items;
    collectDrawItems(*engine, items);
    ASSERT_GE(items.size(), 3u);
    // Oldest first: fainter and smaller than the newest, which stands at the mover.
    EXPECT_LT(items.front().color.a, items.back().color.a);
    EXPECT_LT(items.front().size.x, items.back().size.x);
    EXPECT_FLOAT_EQ(items.back().centre.x, mover.position().x);

    // Let go at the scene's root, the trail takes no new point and goes once its points faded.
    trailObject.setParent(nullptr);
    // The jump to x = 5 shows whether the trail still follows: a new point there would fail the
    // 1.1 limit below.
    mover.setPosition({5, 0, 0});
    frames(1);
    collectDrawItems(*engine, items);
    for (const DrawItem& i : items) EXPECT_LT(i.centre.x, 1.1f);
    frames(60);
    // The weak reference turns false once the trail object is gone, though nothing here destroyed
    // it.
    EXPECT_FALSE(left);
}

}  // namespace
}  // namespace cg::test
