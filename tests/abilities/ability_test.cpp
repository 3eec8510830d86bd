// The ability base: listener order, hidden abilities, lent tags, use times and registration.
#include <algorithm>

#include "ability_scene.h"
#include "events/coroutine_notifier.h"
#include "platform/engine.h"

namespace cg::test {
namespace {

// Starts each test on an empty stage and adds helpers to grant labelled probes and count
// listeners.
class AbilityTest : public AbilitySceneTest {
  protected:
    void SetUp() override { startBattle("Stage_Empty"); }

    ProbeAbility& probe(Entity& owner, const std::string& label, const std::string& prefab = "Probe") {
        auto& p = grant<ProbeAbility>(owner, prefab);
        // The label can be set after granting because it is read only when the probe reacts.
        p.label = label;
        return p;
    }
    // Sums the listeners over all orders of the key; a key without an entry gives a null pointer
    // and counts as 0.
    std::size_t listenersUnder(EventEnums key) {
        std::size_t n = 0;
        if (const auto* orders = bc().GlobalGameEventsNotifier().getEventListeners(key))
            for (const auto& [order, list] : *orders) n += list.size();
        return n;
    }
};

TEST_F(AbilityTest, ListenerOrderFollowsTheOwnersCampAndFloorsGoFirst) {
    NotFloor& rock = place("Rock", 0, 0);
    NotFloor& slime = place("Slime", 1, 0);
    NotFloor& knight = place("Knight", 2, 0);
    // Granted in the reverse of the order they react in.
    ProbeAbility& neutral = probe(rock, "neutral");
    ProbeAbility& enemy = probe(slime, "enemy");
    ProbeAbility& player = probe(knight, "player");
    ProbeAbility& floor = probe(floorAt(0, 1), "floor", "Probe_Order5");
    // The same piece holds a second probe whose template sets its own order, which here replaces
    // the one from the camp.
    ProbeAbility& byOrder = probe(knight, "order5", "Probe_Order5");
    EXPECT_EQ(neutral.ResultEventListenerOrder(), 2);
    EXPECT_EQ(enemy.ResultEventListenerOrder(), 1);
    EXPECT_EQ(player.ResultEventListenerOrder(), 0);
    EXPECT_EQ(floor.ResultEventListenerOrder(), 0);  // a floor's order ignores its own settings
    EXPECT_EQ(byOrder.ResultEventListenerOrder(), 5);
    // Lets the probes start, which is when they register.
    settle();

    announce(EventEnums::OnBureauStart);
    // Sorted by order: player and floor share 0 and react as granted, then enemy with 1, neutral
    // with 2 and order5 with 5.
    EXPECT_EQ(ProbeAbility::calls,
              (std::vector<std::string>{"player", "floor", "enemy", "neutral", "order5"}));
}

TEST_F(AbilityTest, TheOrderIsTakenWhenTheAbilityRegisters) {
    NotFloor& slime = place("Slime", 1, 0);
    NotFloor& knight = place("Knight", 2, 0);
    probe(slime, "was enemy");
    probe(knight, "player");
    settle();
    // The camp changes after registration. Were the order read at the announcement, both probes
    // would have 0 and the slime's, granted first, would lead.
    slime.camp = Camps::Player;
    announce(EventEnums::OnBureauStart);
    EXPECT_EQ(ProbeAbility::calls, (std::vector<std::string>{"player", "was enemy"}));
}

TEST_F(AbilityTest, AHiddenAbilityStaysRegisteredButDoesNotReact) {
    NotFloor& knight = place("Knight", 0, 0);
    ProbeAbility& p = probe(knight, "p");
    settle();
    // Hiding the ability's own object silences it without ending its registration.
    p.gameObject().setActive(false);
    announce(EventEnums::OnBureauStart);
    EXPECT_TRUE(ProbeAbility::calls.empty());
    p.gameObject().setActive(true);
    announce(EventEnums::OnBureauStart);
    EXPECT_EQ(ProbeAbility::calls, std::vector<std::string>{"p"});
    // Still one listener: showing the ability again must not register it a second time.
    EXPECT_EQ(listenersUnder(EventEnums::OnBureauStart), 1u);
}

TEST_F(AbilityTest, LentTagsAreTakenBackEntirely) {
    NotFloor& knight = place("Knight", 0, 0);  // carries Role itself
    // The piece's own Food tag, there before either probe lends another.
    knight.tags.push_back(NotFloorTags::Food);
    ProbeAbility& first = probe(knight, "a", "Probe_Food");
    probe(knight, "b", "Probe_Food");
    settle();
    // One tag of its own and one from each of the two probes.
    EXPECT_EQ(std::count(knight.tags.begin(), knight.tags.end(), NotFloorTags::Food), 3);

    first.destroyGameObject();
    settle();
    // Destroying one probe removes all three copies, even the piece's own and the one lent by the
    // surviving probe. Tags of other kinds stay.
    EXPECT_FALSE(knight.isTagsHave(NotFloorTags::Food));
    EXPECT_TRUE(knight.isTagsHave(NotFloorTags::Role));
}

// Restoring a record that lacks one of the piece's abilities destroys that ability through the
// whole protocol: no listener, no lent tag and no use-group entry are left behind.
TEST_F(AbilityTest, ARestoreDestroysTheAbilitiesTheRecordLacksThroughTheDestroyProtocol) {
    NotFloor& knight = place("Knight", 0, 0);
    probe(knight, "kept");
    probe(knight, "lacking", "Probe_Food");
    settle();
    ASSERT_TRUE(knight.isTagsHave(NotFloorTags::Food));
    ASSERT_EQ(listenersUnder(EventEnums::OnBureauStart), 2u);

    // A second knight with only the "kept" ability and 3 uses supplies the record.
    NotFloor& other = place("Knight", 1, 0);
    probe(other, "kept");
    other.setUseTimes(3);
    settle();
    Archive record = other.getArchive();
    // Removed before the restore, so that its listener does not disturb the counts below.
    other.destroyGameObject();
    settle();

    knight.initializeByArchive(record);
    EXPECT_FALSE(knight.isTagsHave(NotFloorTags::Food));
    EXPECT_EQ(listenersUnder(EventEnums::OnBureauStart), 1u);
    // A use is spent once the whole group has been used. An entry left by the destroyed ability
    // would hold the group open and leave the count at 3.
    for (EntityAttachment* a : knight.Abilities()) knight.use(*a);
    EXPECT_EQ(knight.UseTimes(), 2);  // every live ability of the group used: one use spent
    announce(EventEnums::OnBureauStart);
    EXPECT_EQ(ProbeAbility::calls, std::vector<std::string>{"kept"});
}

TEST_F(AbilityTest, AnAbilityDestroyedBeforeItsFirstFrameLendsAndTakesNothing) {
    NotFloor& knight = place("Knight", 0, 0);
    knight.tags.push_back(NotFloorTags::Food);
    ProbeAbility& p = probe(knight, "a", "Probe_Food");
    // Destroyed before any settle, so its start has not run and it has lent nothing. Taking tags
    // back regardless would strip the knight's own Food tag, since a take-back removes every copy.
    p.destroyGameObject();
    settle();
    EXPECT_TRUE(knight.isTagsHave(NotFloorTags::Food));
}

TEST_F(AbilityTest, UseTimesDestroysAtExactlyZero) {
    NotFloor& knight = place("Knight", 0, 0);
    ProbeAbility& p = probe(knight, "p");
    settle();
    // A weak reference tells whether the object still exists, which the plain reference `p`
    // cannot.
    Weak<ProbeAbility> alive(p);

    // Negative and positive counts both leave the ability alive; only 0 ends it.
    p.setUseTimes(-1);
    settle();
    ASSERT_TRUE(alive);
    EXPECT_EQ(p.UseTimes(), -1);
    p.setUseTimes(3);
    settle();
    ASSERT_TRUE(alive);

    // Set by name through a Value, so the property route is shown to trigger the destruction as
    // well.
    setProperty(p, "UseTimes", Value(0));
    EXPECT_TRUE(p.IsThisDestroyed());  // the destroy protocol ran at once
    // The group entry and the listener must be gone before the next settle, while the object
    // itself is only checked for after it.
    EXPECT_EQ(knight.useGroups[0].count(&p), 0u);
    EXPECT_EQ(listenersUnder(EventEnums::OnBureauStart), 0u);
    settle();
    EXPECT_FALSE(alive);
}

TEST_F(AbilityTest, AUseCountsInTheOwnersGroupAndSpendsASingleUseAbility) {
    NotFloor& knight = place("Knight", 0, 0);
    knight.setUseTimes(5);
    ProbeAbility& once = probe(knight, "once", "Probe_Once");
    settle();
    Weak<ProbeAbility> alive(once);
    // One use has two effects: it completes the knight's group, taking its count from 5 to 4, and
    // it uses up the ability itself.
    once.countUse(true);
    EXPECT_EQ(knight.UseTimes(), 4);  // the only ability of group 0 was used
    settle();
    EXPECT_FALSE(alive);
    EXPECT_TRUE(knight.useGroups[0].empty());
}

// Covers both kinds of registration, the event listener and the calculater, which are notified by
// separate routes.
TEST_F(AbilityTest, DestroyRemovesEveryRegistrationOnItsChannel) {
    NotFloor& knight = place("Knight", 0, 0);
    ProbeAbility& p = probe(knight, "p");
    settle();
    int calculated = 0;
    // Static, so the address handed over as the identity stays valid for the whole run.
    static const char identity = 0;
    p.listenCalculater(EventEnums::CalculatePowerChange,
                       Calculater(&p, &identity, [&calculated](EventData&) { ++calculated; }));
    EventData record;
    sc().notifyCalculater(EventEnums::CalculatePowerChange, record);
    // Proves the calculater was really registered; otherwise the unchanged count at the end would
    // show nothing.
    EXPECT_EQ(calculated, 1);
    ASSERT_EQ(listenersUnder(EventEnums::OnBureauStart), 1u);

    p.destroyGameObject();
    // Checked without settling first, so the registrations must go during the destroy call itself.
    EXPECT_EQ(listenersUnder(EventEnums::OnBureauStart), 0u);
    sc().notifyCalculater(EventEnums::CalculatePowerChange, record);
    // Still 1, because the second notification no longer reaches the calculater.
    EXPECT_EQ(calculated, 1);
}

}  // namespace
}  // namespace cg::test
