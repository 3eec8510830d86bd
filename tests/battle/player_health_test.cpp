/*
 * Checks how the player's health panel turns gains, losses and enemy strikes into values, texts,
 * events and the fail call. A loss is taken from the shield first, the rest from health, and a
 * health of 0 calls the fail. A strike by an enemy takes the piece off the grid, flies it to the
 * heart and only then costs a point. Events and fails reach the battle through BattleLinks, whose
 * hooks some tests replace or clear, while listener.deltas and failCalls collect what came
 * through.
 */
#include <gtest/gtest.h>

#include <climits>

#include "battle/battle_links.h"
#include "battle/display/player_healths_panel.h"
#include "display_fixture.h"

namespace cg::test {
namespace {

using PlayerHealthTest = DisplayTest;

TEST_F(PlayerHealthTest, LossesGoThroughTheShieldFirst) {
    // wantDeltas lists the changes the event reports; an empty list means that no event is raised,
    // because health did not change.
    struct Case {
        int health, shield, howMany;
        int wantHealth, wantShield;
        std::vector<int> wantDeltas;
        int wantFails;
    };
    // The last two rows sit at the ends of int. INT_MIN has no positive counterpart, so flipping
    // its sign to compare it with the shield would overflow. INT_MAX + 5 stays at INT_MAX, while
    // the event still reports 5.
    const Case cases[] = {
        {3, 2, -1, 3, 1, {}, 0},    // fully absorbed
        {3, 2, -2, 3, 0, {}, 0},    // absorbed exactly: nothing left to lose
        {3, 2, -3, 2, 0, {-1}, 0},  // the rest goes to health
        {3, 2, 2, 5, 2, {2}, 0},    // a gain ignores the shield
        {3, 0, -1, 2, 0, {-1}, 0},  // no shield
        {3, 1, 0, 3, 1, {}, 0},     // nothing
        {1, 0, -1, 0, 0, {-1}, 1},  // the last point: fail, and the event is still raised
        {2, 1, -6, 0, 0, {-5}, 1},  // Delta is the loss after the shield, not clamped to health
        {3, 2, INT_MIN, 0, 0, {INT_MIN + 2}, 1},
        {INT_MAX, 0, 5, INT_MAX, 0, {5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " health, " << c.shield << " shield, " << c.howMany);
        panel().setHealthValue(c.health);
        panel().setPlayerShield(c.shield);
        // Cleared after the starting values are set, so that only the addPlayerHealth call below
        // is counted.
        listener.deltas.clear();
        failCalls = 0;
        run(PlayerHealthsPanel::addPlayerHealth(c.howMany));
        EXPECT_EQ(panel().HealthValue(), c.wantHealth);
        EXPECT_EQ(panel().PlayerShield(), c.wantShield);
        EXPECT_EQ(listener.deltas, c.wantDeltas);
        EXPECT_EQ(failCalls, c.wantFails);
    }
}

TEST_F(PlayerHealthTest, TextsAndShieldIconFollowTheValues) {
    PlayerHealthsPanel& p = panel();
    GameObject& icon = *display().gameObject().find("PlayerHealths/ShieldIcon");
    EXPECT_EQ(p.healthValueText->text, "3");
    EXPECT_EQ(p.playerShieldText->text, "0");
    EXPECT_FALSE(icon.activeSelf());

    p.setPlayerShield(2);
    EXPECT_EQ(p.playerShieldText->text, "2");
    EXPECT_TRUE(icon.activeSelf());
    // A negative shield is stored as 0, which also hides the icon.
    p.setPlayerShield(-4);
    EXPECT_EQ(p.PlayerShield(), 0);
    EXPECT_EQ(p.playerShieldText->text, "0");
    EXPECT_FALSE(icon.activeSelf());

    p.setHealthValue(-2);
    EXPECT_EQ(p.HealthValue(), 0);
    EXPECT_EQ(p.healthValueText->text, "0");
    p.setHealthValue(0);  // every setting at or below 0 calls the fail again
    EXPECT_EQ(failCalls, 2);

    // By name, as the base archive and value strategies reach them.
    setProperty(p, "HealthValue", Value(4));
    // The text follows, so setting by name goes through the setter and does not just write the
    // field.
    EXPECT_EQ(p.healthValueText->text, "4");
    // Compared with 0.3f and not 0.3: a float widened to double keeps its rounding and would not
    // equal the double 0.3.
    EXPECT_EQ(getField(p, "enermyAttackPlayerTime").toDouble(), 0.3f);
}

TEST_F(PlayerHealthTest, AnAuthoredHealthOfZeroLosesOnTheFirstFrame) {
    GameObject& root = prefab("MainSceneUI").instantiate(engine->activeScene());
    // Written straight to the field before the first frame, so no setter runs and the fail is
    // called only when the panel starts up.
    root.getBehaviourInChildren<PlayerHealthsPanel>()->healthValue = 0;
    EXPECT_EQ(failCalls, 0);
    frames(1);
    EXPECT_EQ(failCalls, 1);
}

// With the links cleared, health still goes 3, 2, 0. The event and the fail have nobody to go to,
// and each leaves a warning instead of stopping the change.
TEST_F(PlayerHealthTest, WithoutTheBattleTheHealthStillChanges) {
    BattleLinks::reset();
    panel().setPlayerShield(0);
    run(PlayerHealthsPanel::minusPlayerHealth1());
    run(PlayerHealthsPanel::addPlayerHealth(-2));
    EXPECT_EQ(panel().HealthValue(), 0);
    EXPECT_TRUE(listener.deltas.empty());
    EXPECT_TRUE(logs.contains(log::Level::Warning, "DC_PlayerHealth is not raised"));
    EXPECT_TRUE(logs.contains(log::Level::Warning, "no scene controller"));
}

// An enemy piece as the strike sees it: an extension with an appearance.
Extension& enemyAt(GameObject& root, Vec2 at) {
    GameObject& appearance = root.createChild("Appearance");
    appearance.addBehaviour<SpriteRenderer>();
    appearance.createChild("Eyes").addBehaviour<SpriteRenderer>();
    auto& e = root.addBehaviour<Extension>();
    root.setPosition({at.x, at.y, 0});
    return e;
}

// The co_return makes this a coroutine although it waits for nothing, so the strike can await it
// like a real fade and goes on at once.
Task fadeOutAndDestroy(Extension& piece) {
    piece.destroyGameObject();
    co_return;
}

TEST_F(PlayerHealthTest, EachBottomRowEnemyCostsOnePointAfterFlyingToTheHeart) {
    // Fixes the time of a frame, so that the frame counts below stand for known moments of the
    // flight.
    engine->setHeadlessStep(0.05f);
    PlayerHealthsPanel& p = panel();
    p.setPlayerShield(0);
    std::vector<Extension*> leftGrid;
    std::vector<Extension*> faded;
    // The position is copied when the fade begins, because the piece no longer exists when it is
    // checked.
    std::vector<Vec2> fadedAt;
    BattleLinks::logicLeaveGrid = [&](Extension& e) { leftGrid.push_back(&e); };
    BattleLinks::fadeOut = [&](Extension& e) {
        faded.push_back(&e);
        fadedAt.push_back(e.Position());
        return fadeOutAndDestroy(e);
    };
    Extension& first = enemyAt(makeObject("Enemy1"), {0, 0});
    Extension& second = enemyAt(makeObject("Enemy2"), {3, 0});
    Weak<Extension> firstRef = &first;
    Weak<Extension> secondRef = &second;
    GameObject& heart = *p.heartTrans;

    TaskHandle strike = host.startTask(p.enermyDamagePlayer(first));
    // Checked before any frame has passed: the cell is given up at the start of the flight, not on
    // arrival.
    EXPECT_EQ(leftGrid, std::vector<Extension*>{&first});
    for (SpriteRenderer* s : first.AppearanceSps()) EXPECT_EQ(s->sortingLayerName, "Top");
    frames(3);  // 0.15 s of the 0.3 s flight
    EXPECT_FALSE(strike.done());
    EXPECT_EQ(p.HealthValue(), 3);
    // Brings the total to 13 frames, or 0.65 s, well past the 0.3 s flight.
    frames(10);
    EXPECT_TRUE(strike.done());
    EXPECT_EQ(p.HealthValue(), 2);
    // Only the addresses are compared; the piece itself is already marked for destruction.
    EXPECT_EQ(faded, std::vector<Extension*>{&first});
    Vec3 heartAt = heart.position();
    EXPECT_EQ(fadedAt, std::vector<Vec2>{Vec2(heartAt.x, heartAt.y)});  // it fades out at the heart
    EXPECT_EQ(heart.childCount(), 1u);                                  // the scratch
    frames(1);
    EXPECT_FALSE(firstRef);

    // The second strike adds its own scratch and its own event, so nothing is carried over from
    // the first.
    run(p.enermyDamagePlayer(second));
    EXPECT_EQ(p.HealthValue(), 1);
    EXPECT_EQ(listener.deltas, (std::vector<int>{-1, -1}));
    EXPECT_EQ(heart.childCount(), 2u);
    frames(1);
    EXPECT_FALSE(secondRef);
}

// No fade is linked here, so the strike itself has to remove the piece. The point is still lost: 3
// becomes 2.
TEST_F(PlayerHealthTest, WithoutAFadeOutTheStrikingEnemyIsDestroyed) {
    PlayerHealthsPanel& p = panel();
    GameObject& root = makeObject("Enemy");
    Extension& enemy = enemyAt(root, {1, 1});
    Weak<GameObject> ref = &root;
    run(p.enermyDamagePlayer(enemy));
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(p.HealthValue(), 2);
}

}  // namespace
}  // namespace cg::test
