/*
 * Checks when overlapping trigger areas report contact. Each test places equal squares, changes
 * one, advances fixed steps, then reads the per-object counters or the engine's area count.
 */
#include "platform/trigger_area.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace cg::test {
namespace {

class Counter : public Behaviour, public TriggerHandler {
  public:
    int enters = 0;
    void onTriggerEnter(TriggerArea&, TriggerArea&) override { ++enters; }
};

class TriggerAreaTest : public EngineTest {
  protected:
    GameObject& area(Vec2 at) {
        GameObject& o = makeObject();
        o.setPosition({at.x, at.y, 0});
        o.addBehaviour<TriggerArea>().size = {0.8f, 0.8f};
        o.addBehaviour<Counter>();
        return o;
    }
    // One fixed step of game time.
    void step() { engine->tick(Engine::kFixedDeltaTime); }
};

TEST_F(TriggerAreaTest, ContactsAreReportedOncePerBeginningOnBothSides) {
    GameObject& a = area({0, 0});
    GameObject& b = area({3, 0});
    step();
    EXPECT_EQ(a.getBehaviour<Counter>()->enters, 0);
    // With sides of 0.8, positions 0.5 apart overlap by 0.3, while 0.8 apart leaves zero overlap.
    b.setPosition({0.5f, 0, 0});
    step();
    step();  // still overlapping: no second report
    EXPECT_EQ(a.getBehaviour<Counter>()->enters, 1);
    EXPECT_EQ(b.getBehaviour<Counter>()->enters, 1);
    b.setPosition({0.8f, 0, 0});  // edges touch: not a contact
    step();
    b.setPosition({0.5f, 0, 0});
    step();
    // The step spent apart ended the first contact, so overlapping again adds a second report.
    EXPECT_EQ(a.getBehaviour<Counter>()->enters, 2);
}

TEST_F(TriggerAreaTest, InactiveAndDestroyedAreasTakeNoPart) {
    GameObject& a = area({0, 0});
    GameObject& b = area({0, 0});
    // Both areas share one position, so b being inactive is what keeps the count at zero.
    b.setActive(false);
    step();
    EXPECT_EQ(a.getBehaviour<Counter>()->enters, 0);
    engine->destroy(b);
    step();
    EXPECT_EQ(engine->triggers().areaCount(), 1u);
}

}  // namespace
}  // namespace cg::test
