/*
 * Places objects at chosen points, drives the engine's pointer through press, move and release,
 * and checks who was told what. Touchable handlers append their tag and an event word to the
 * shared `seen`, so comparing that list checks both the receivers and the order. The fixture's
 * constructor empties `seen`, because it outlives a single test. Hit tests are also asked for
 * directly, and the last test holds their answers against the order of the collected draw items.
 */
#include "platform/pointer_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace cg::test {
namespace {

std::vector<std::string> seen;

class Touchable : public Behaviour, public PointerHandler {
  public:
    std::string tag;
    void onPointerDown(const PointerEvent&) override { seen.push_back(tag + " down"); }
    // A move reaches the pressed object even when it is too small to be a drag; the flag tells the
    // two apart. Below, a move of 0.05 on both axes logs "hold" and a move of 1 logs "drag".
    void onDrag(const PointerEvent& e) override { seen.push_back(tag + (e.dragging ? " drag" : " hold")); }
    void onPointerUp(const PointerEvent&) override { seen.push_back(tag + " up"); }
    void onPointerClick(const PointerEvent&) override { seen.push_back(tag + " click"); }
    void onDrop(const PointerEvent&) override { seen.push_back(tag + " drop"); }
};

class PointerInputTest : public EngineTest {
  protected:
    PointerInputTest() { seen.clear(); }
    GameObject& target(std::string tag, Vec2 at, std::string layer) {
        GameObject& o = makeObject(tag);
        o.setPosition({at.x, at.y, 0});
        o.addBehaviour<Collider>();
        o.addBehaviour<SpriteRenderer>().sortingLayerName = std::move(layer);
        // The tag is moved from here, in its last use, after it has already named the object; name
        // and tag therefore match.
        o.addBehaviour<Touchable>().tag = std::move(tag);
        return o;
    }
    PointerInput& pointer() { return engine->pointer(); }
    using Strings = std::vector<std::string>;
};

TEST_F(PointerInputTest, PressGoesToTheTopmostByDrawOrder) {
    target("piece", {0, 0}, "NotFloor");
    target("floor", {0, 0}, "Floor");
    // The piece is made before the floor at the same spot, so a rule of "last made is on top"
    // would give the floor. The sorting layer decides.
    EXPECT_EQ(PointerInput::hitTest({0.4f, -0.4f})->name(), "piece");
    EXPECT_EQ(PointerInput::hitTest({0.6f, 0}), nullptr);
}

TEST_F(PointerInputTest, SmallMovesStayAClickAndLargerOnesDropOnWhatIsBelow) {
    GameObject& piece = target("piece", {0, 0}, "NotFloor");
    target("floor", {2, 0}, "Floor");
    pointer().press({0, 0});
    pointer().move({0.05f, 0.05f});
    pointer().release({0.05f, 0.05f});
    EXPECT_EQ(seen, (Strings{"piece down", "piece hold", "piece up", "piece click"}));
    seen.clear();
    pointer().press({0, 0});
    pointer().move({1, 0});
    piece.setPosition({-5, 0, 0});  // the dragged piece left the pointer
    pointer().release({2, 0});
    // Up goes to the object that took the press, though it is no longer under the pointer. The
    // drop goes to what lies at the release point, and no click follows a drag.
    EXPECT_EQ(seen, (Strings{"piece down", "piece drag", "piece up", "floor drop"}));
}

TEST_F(PointerInputTest, InactiveOrDisabledCollidersAreNotHit) {
    GameObject& piece = target("piece", {0, 0}, "NotFloor");
    piece.getBehaviour<Collider>()->setEnabled(false);
    EXPECT_EQ(PointerInput::hitTest({0, 0}), nullptr);
    // Enabled again so that the inactive object is the one reason left for the next miss.
    piece.getBehaviour<Collider>()->setEnabled(true);
    piece.setActive(false);
    EXPECT_EQ(PointerInput::hitTest({0, 0}), nullptr);
    pointer().press({0, 0});
    pointer().release({0, 0});
    EXPECT_TRUE(seen.empty());
}

TEST_F(PointerInputTest, WhatDrawsOnTopIsWhatIsHit) {
    // A badge without a sprite of its own draws with its card's sprite on "Top", over a piece.
    target("piece", {0, 0}, "NotFloor");
    GameObject& card = makeObject("card");
    card.addBehaviour<SpriteRenderer>().sortingLayerName = "Top";
    GameObject& badge = card.createChild("badge");
    badge.addBehaviour<Collider>();
    badge.addBehaviour<UiImage>();
    // A switched-off sprite does not lift what carries it: this object draws on "Floor".
    GameObject& hidden = target("hidden", {2, 0}, "UI");
    hidden.getBehaviour<SpriteRenderer>()->setEnabled(false);
    hidden.createChild("look").addBehaviour<SpriteRenderer>().sortingLayerName = "Floor";
    target("other", {2, 0}, "NotFloor");

    std::vector<DrawItem> items;
    collectDrawItems(*engine, items);
    // Keeps the last index drawn by each subtree, or -1 if it draws nothing, so an upper object
    // without items never counts as drawn after. With the piece at index 0 and the card at 2, the
    // result is 2 > 0. An object's own sprite has to count as part of its subtree here.
    auto drawnAfter = [&](const GameObject& upper, const GameObject& lower) {
        std::ptrdiff_t up = -1, low = -1;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const GameObject& o = items[i].source->gameObject();
            if (o.isChildOf(upper)) up = static_cast<std::ptrdiff_t>(i);
            if (o.isChildOf(lower)) low = static_cast<std::ptrdiff_t>(i);
        }
        return up > low;
    };
    EXPECT_EQ(PointerInput::hitTest({0, 0}), &badge);
    EXPECT_TRUE(drawnAfter(card, *engine->activeScene().find("piece")));
    EXPECT_EQ(PointerInput::hitTest({2, 0})->name(), "other");
    EXPECT_TRUE(drawnAfter(*engine->activeScene().find("other"), hidden));
}

}  // namespace
}  // namespace cg::test
