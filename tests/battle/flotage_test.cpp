/*
 * Creates floating texts from templates and follows them through their short life: they grow in,
 * rise, fade out and destroy themselves. Creation goes through the static functions of Flotage,
 * which put the text under the display's container and enter it in the book of existing flotages
 * by place. The animation advances with the frames, so the tests step frame by frame and compare
 * exact values. Since a flotage removes itself, the tests hold weak references to see when it has
 * gone.
 */
#include "battle/display/flotage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "display_fixture.h"

namespace cg::test {
namespace {

class FlotageTest : public DisplayTest {
  protected:
    FlotageTest() {
        // With this, frames(n) means n animation steps, which the exact scale, height and alpha
        // values below depend on.
        engine->setHeadlessStep(Engine::kFixedDeltaTime);  // one fixed step per frame
        display();
    }
    ExistingFlotages& book() { return display().ExistingFlotagesMap(); }
};

// Zero gets no sign and is black, a negative number is red with its own minus, and a positive one
// is green with a plus added in front.
TEST_F(FlotageTest, NumbersShowTheirSignAndColour) {
    struct Case {
        int value;
        const char* text;
        Color color;
    };
    const Case cases[] = {{0, "0", {0, 0, 0, 1}}, {-2, "-2", {1, 0, 0, 1}}, {5, "+5", {0, 1, 0, 1}}};
    for (const Case& c : cases) {
        Flotage* f = Flotage::createInt("Flotage_Middle", 1, 2, c.value);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->FlotageText()->text, c.text);
        EXPECT_EQ(f->FlotageText()->color, c.color);
    }
}

TEST_F(FlotageTest, MadeUnderTheContainerAtThePlaceKeepingDepth) {
    Flotage* f = Flotage::create("Flotage_Middle", 3, -1, std::string("+2"), 0, 1, 0, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->gameObject().parent(), display().FlotagesTrans());
    Vec3 at = f->gameObject().position();
    EXPECT_EQ(at.x, 3);
    EXPECT_EQ(at.y, -1);
    EXPECT_EQ(at.z, 6);  // the container's depth 5 plus the template's 1
    EXPECT_EQ(f->StartPosition, (Vec2{3, -1}));
    EXPECT_EQ(f->FlotageText()->text, "+2");

    // This overload takes the template object itself instead of its name.
    Flotage* plain = Flotage::create(prefab("Flotage_Middle"), 0, 0);
    EXPECT_EQ(plain->FlotageText()->text, "authored");  // no content: the template's text stays
}

TEST_F(FlotageTest, GrowsInRisesFadesOutAndIsDestroyed) {
    Flotage* f = Flotage::create("Flotage_Middle", 0, 0, std::string("x"));
    // The raw pointer dangles once the flotage has destroyed itself, so the end of its life is
    // read through this reference.
    Weak<Flotage> ref = f;
    GameObject& o = f->gameObject();
    frames(1);  // first frame: shrinks to a tenth
    EXPECT_FLOAT_EQ(o.localScale().x, 0.1f);
    EXPECT_TRUE(f->isAppearStage);
    frames(2);  // 0.6, then 1.1: above the template's scale, the appear stage ends
    EXPECT_FLOAT_EQ(o.localScale().y, 1.1f);
    EXPECT_FALSE(f->isAppearStage);
    EXPECT_FLOAT_EQ(f->FlotageText()->color.a, 1);
    EXPECT_FLOAT_EQ(o.position().y, 1.0f);  // two rises of 0.5
    // Alpha falls by 0.25 a frame once the appear stage is over: 1 becomes 0.25 after three
    // frames, and the seventh frame of its life brings it to 0.
    frames(3);
    EXPECT_FLOAT_EQ(f->FlotageText()->color.a, 0.25f);
    EXPECT_TRUE(ref);
    frames(1);  // alpha reaches 0
    EXPECT_FALSE(ref);
}

// A number over a top-row piece must not drift up into the header.
TEST_F(FlotageTest, RisesNoFurtherThanItsLimit) {
    struct Case {
        float limit;
        float top;  // the highest point reached, from 0
    };
    // With a limit of 0.7 the first rise reaches 0.5 and the second stops at 0.7 instead of 1.0.
    for (const Case c : {Case{0.7f, 0.7f}, Case{0.0f, 2.5f}}) {  // 0: no limit, five rises of 0.5
        SCOPED_TRACE(c.limit);
        Flotage* f = Flotage::create("Flotage_Middle", 0, 0, std::string("+1"));
        ASSERT_NE(f, nullptr);
        f->maxRiseDistance = c.limit;
        GameObject& o = f->gameObject();
        float top = 0;
        Weak<Flotage> ref = f;
        // Twenty frames are more than the seven a text lives, and they end the loop even if it
        // never goes. The inner check is needed because the flotage may vanish during the very
        // frame just run, and its object must not be read then.
        for (int frame = 0; frame < 20 && ref; ++frame) {
            frames(1);
            if (ref) top = std::max(top, o.position().y);
        }
        EXPECT_FALSE(ref);
        EXPECT_FLOAT_EQ(top, c.top);
    }
}

TEST_F(FlotageTest, ATextlessFlotageFadesToo) {
    Flotage* f = Flotage::create("Flotage_LevelUp", 0, 0);
    ASSERT_NE(f, nullptr);
    Weak<Flotage> ref = f;
    // Six frames are enough here; the flotage with a text above is still alive after six.
    frames(6);
    EXPECT_FALSE(ref);
}

TEST_F(FlotageTest, ExistingFlotagesKeepsTheLiveTextsOfEachPlace) {
    Flotage* a = Flotage::create("Flotage_Middle", 1, 1, std::string("a"));
    Flotage* b = Flotage::create("Flotage_Middle", 1, 1, std::string("b"));
    Flotage* c = Flotage::createInt("Flotage_Middle", 2, 1, 3);
    EXPECT_EQ(book().at({1, 1}), (std::vector<Flotage*>{a, b}));
    EXPECT_EQ(book().at({2, 1}), std::vector<Flotage*>{c});
    EXPECT_EQ(book().placeCount(), 2u);

    // The entry disappears together with the object, without a frame in between. The order of the
    // remaining texts is their order of creation.
    engine->destroyImmediate(a->gameObject());
    EXPECT_EQ(book().at({1, 1}), std::vector<Flotage*>{b});
    frames(12);  // the others fade out
    EXPECT_TRUE(book().empty());
    // Asking for a place that holds no text gives an empty list, not an error.
    EXPECT_TRUE(book().at({1, 1}).empty());
}

TEST_F(FlotageTest, BadTemplatesAreRefusedWithAWarning) {
    EXPECT_EQ(Flotage::create("Flotage_Missing", 0, 0), nullptr);
    EXPECT_TRUE(logs.contains(log::Level::Warning, "Flotage_Missing not found"));
    EXPECT_EQ(Flotage::createInt("NotAFlotage", 0, 0, 1), nullptr);
    EXPECT_TRUE(logs.contains(log::Level::Warning, "NotAFlotage is not a floating text"));
    // A refused creation leaves nothing behind: no half-made object in the container and no entry
    // in the book.
    EXPECT_EQ(display().FlotagesTrans()->childCount(), 0u);
    EXPECT_TRUE(book().empty());
}

}  // namespace
}  // namespace cg::test
