// Attack and AttackBack through the real notifier and frame loop: the goal choice along the
// directions at a turn end, the step forward and back, the hit with its counted tasks and the
// strike-back, the floor's attack with its arrows, touches, moves, sleep and the errors.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/events/attack_event.h"
#include "battle/events/data_change_event.h"
#include "battle/events/dead_event.h"
#include "battle/events/turn_events.h"
#include "catalogue/attack/attack.h"
#include "catalogue/attack/attack_back.h"
#include "catalogue_scene.h"
#include "events/coroutine_notifier.h"
#include "events/game_controller.h"
#include "platform/error.h"
#include "platform/sound_player.h"

namespace cg::test {
namespace {

// The tests share one pattern. A battle starts, pieces are placed, listeners write what they see
// into `steps`, and the list is compared whole once the turn has run, so a missing, extra or
// misplaced step fails the comparison.
class AttackTest : public CatalogueSceneTest {
  protected:
    // The result is dropped on purpose: taking the list here keeps sounds from earlier tests out
    // of the count that the floor test makes at its end.
    AttackTest() { SoundPlayer::takePlayed(); }

    // Every piece on the board by its cell and power.
    std::vector<std::pair<Vec2i, int>> powers() const {
        // The cells are read row by row in a fixed order, so two snapshots can be compared
        // directly. Empty cells are left out, which means a piece that died or moved also breaks
        // the equality.
        std::vector<std::pair<Vec2i, int>> all;
        for (int y = 0; y < sc().yRow; ++y)
            for (int x = 0; x < sc().xColumn; ++x)
                if (NotFloor* p = sc().getNotFloor(x, y)) all.emplace_back(Vec2i{x, y}, p->Power());
        return all;
    }
    // A step of the attack, with what the test wants to see of it.
    void log(std::string step) { steps.push_back(std::move(step)); }

    std::vector<std::string> steps;
};

// An empty reference gives "nothing" instead of being dereferenced, so the log can show an event
// without a goal or a changer.
std::string nameOf(const Weak<Entity>& e) {
    return e ? e->PrefabName() : std::string("nothing");
}

// The Archer has power 3 and the Ogre, which strikes back, has power 5. The Ogre goes to 5 - 3 = 2
// and the Archer to 3 - 5 = -2, so the attacker dies in its own attack, still halfway between the
// two cells.
TEST_F(AttackTest, TheWorkedExampleThePlayerPieceDiesAtTheForwardPoint) {
    startBattle("Stage_Attack");
    NotFloor& archer = place("Archer", 1, 1);
    NotFloor& ogre = place("Ogre", 1, 2);
    Weak<NotFloor> archerRef = &archer;
    // This runs while the goal is being settled, before the step forward, so the Archer must still
    // be at its own cell. By the time of BeforeAttackEvent it is at y 1.5, the midpoint between
    // cells 1 and 2.
    sc().addCalculater(EventEnums::SetAttackGoalEventEvent, 0, Calculater(nullptr, this, [&](EventData& d) {
                           auto& goal = static_cast<SetAttackGoalEvent&>(d);
                           log("goal " + nameOf(goal.Who) + " -> " + nameOf(goal.CurrentGoal));
                           EXPECT_EQ(archerRef->Position(), (Vec2{1, 1}));  // not moved yet
                       }));
    record(EventEnums::BeforeAttackEvent, [&](EventData& d) {
        auto& a = static_cast<AttackEvent&>(d);
        log("before " + std::to_string(a.Ori_BeAttacker_Direct_Power) + " " + std::to_string(a.Damage) + " " +
            std::to_string(a.ReverseDamage));
        EXPECT_TRUE(counting("BeforeAttack.Notify"));
        EXPECT_EQ(archerRef->Position(), (Vec2{1, 1.5f}));
    });
    record(EventEnums::DC_Power, [&](EventData& d) {
        auto& c = static_cast<DataChangeEvent&>(d);
        // The defender's task is tested first, so an entry that reads "addAttackerPower " also
        // shows that the defender's task was no longer being counted. The trailing space is part
        // of the task's name and has to match.
        std::string task = counting("Attack.attack.addBeAttackerPower")  ? "addBeAttackerPower"
                           : counting("Attack.attack.addAttackerPower ") ? "addAttackerPower "
                                                                         : "?";
        log(nameOf(c.OfWho) + " " + std::to_string(c.FreshValue) + " in " + task);
    });
    record(EventEnums::OnDead, [&](EventData& d) {
        auto& dead = static_cast<DeadEvent&>(d);
        log("dead " + nameOf(dead.WhoDead) + " by " + nameOf(dead.Changer));
        EXPECT_EQ(dead.WhoDead->Position(), (Vec2{1, 1.5f}));
    });
    record(EventEnums::OnAttack, [&](EventData&) {
        log("onAttack");
        EXPECT_TRUE(counting("Attack.attack.notifyOnAttack"));
    });

    // Keep the dead piece's scene object, to see where it stays once the attack is over.
    auto fadeOut = std::exchange(Extension::fadeOutAndDestroy, [](GameObject&) {});
    // The dead piece is checked in two ways: its scene object still exists but is marked as
    // destroyed, and the grid has already let go of its cell.
    endTurn([&] {
        EXPECT_EQ(ogre.Power(), 2);
        EXPECT_TRUE(archerRef->IsThisDestroyed());
        EXPECT_EQ(sc().getNotFloor(1, 1), nullptr);
    });
    // The hook is static and outlives the test. It is put back before the ASSERT below, because a
    // failing ASSERT leaves the function at once and later tests would then run without the real
    // fade-out.
    Extension::fadeOutAndDestroy = fadeOut;
    ASSERT_TRUE(archerRef);
    EXPECT_EQ(archerRef->Position(), (Vec2{1, 1.5f}));
    // The order is the rule under test: goal, announcement, defender's loss, attacker's loss,
    // death, and OnAttack last, even though the attacker is dead by then. The power of -2 is
    // reported as it is, not raised to zero.
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "goal Archer -> Ogre", "before 5 3 5", "Ogre 2 in addBeAttackerPower",
                         "Archer -2 in addAttackerPower ", "dead Archer by Ogre", "onAttack"}));
    EXPECT_TRUE(GameController::GC()->CurrentCoroutineNames().empty());
}

// The Slime has power 2 and does not strike back, so it dies from the Archer's 3 and the Archer
// keeps its full power.
TEST_F(AttackTest, ASurvivorStepsBackToExactlyItsStartWithItsLayersKept) {
    startBattle("Stage_Attack");
    NotFloor& archer = place("Archer", 1, 1);
    place("Slime", 2, 1);
    place("Slime", 1, 2);
    record(EventEnums::BeforeAttackEvent, [&](EventData&) { log("hit at " + std::to_string(archer.Y())); });
    endTurn([&] {
        EXPECT_EQ(sc().getNotFloor(1, 2), nullptr);  // the slime above died; the one at the side is no goal
        EXPECT_NE(sc().getNotFloor(2, 1), nullptr);
        EXPECT_EQ(archer.Power(), 3);
        // The comparison is exact, with no tolerance, so a small rounding error left over from the
        // steps forward and back would fail here.
        EXPECT_EQ(archer.Position(), (Vec2{1, 1}));
        EXPECT_EQ(archer.Appearance()->sortingLayerName, "NotFloor");
    });
    // The single entry also shows that the Slime at the side did not cause a second attack.
    EXPECT_EQ(steps, (std::vector<std::string>{"hit at 1.500000"}));
}

// The goal choice along directions, at a real turn end: a Knight (power 3) at (1, 0) with an
// attack tuned by the case; Brutes (power 9) lose 3 when they are the goal.
struct GoalCase {
    const char* name;
    const char* ability;
    // Changes the granted attack before the other pieces are placed. When left empty, the attack
    // keeps the values of its template.
    std::function<void(Attack&)> tune;
    std::vector<std::pair<const char*, Vec2i>> pieces;
    // The cell of the piece that must be hit, or nullopt when the turn has to pass without
    // changing any power.
    std::optional<Vec2i> goal;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoalCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const GoalCase& c, std::ostream* os) {
    *os << c.name;
}

class AttackGoalTest : public AttackTest, public ::testing::WithParamInterface<GoalCase> {};

// The choice is checked twice: by asking chooseAttackGoal directly, and by its effect at a real
// turn end. The second check covers the whole board, so a hit on a wrong piece shows up too.
TEST_P(AttackGoalTest, OnlyTheChosenGoalIsHit) {
    const GoalCase& c = GetParam();
    startBattle("Stage_Attack");
    NotFloor& knight = place("Knight", 1, 0);
    Attack& attack = grant<Attack>(knight, c.ability);
    // Calling an empty std::function throws, so cases without a tune are skipped here.
    if (c.tune) c.tune(attack);
    for (const auto& [prefab, cell] : c.pieces) place(prefab, cell.x, cell.y);
    if (c.goal)
        EXPECT_EQ(attack.chooseAttackGoal(knight), sc().getNotFloor(*c.goal));
    else
        EXPECT_EQ(attack.chooseAttackGoal(knight), nullptr);
    const auto before = powers();
    endTurn([&] {
        // Starts from the powers before the turn and takes the Knight's 3 from the goal alone, so
        // a Brute goes from 9 to 6. Without a goal the two snapshots must be identical.
        auto expected = before;
        for (auto& [cell, power] : expected)
            if (c.goal && cell == *c.goal) power -= 3;
        EXPECT_EQ(powers(), expected);
        EXPECT_EQ(knight.Position(), (Vec2{1, 0}));
    });
}

// The Knight searches from (1, 0) on a 4 x 4 board, so a Brute at (1, 3) is three steps away and
// stands in the top row. A distance of 2 misses it and 3 reaches it. Friends that are jumped over
// cost no distance, which is why two Knights in between do not matter by default. A Villager is
// not jumped like a friend, so the Brute behind it is not found.
const GoalCase kGoalCases[] = {
    {"TheNeighbourUp", "Attack_Up", {}, {{"Brute", {1, 1}}}, Vec2i{1, 1}},
    {"LeftBeforeRight",
     "Attack_Up",
     [](Attack& a) {
         // Both sides hold a Brute, so the order of this list decides: the first direction that
         // yields a goal wins.
         a.attackDirections = {Directions::Left, Directions::Right};
     },
     {{"Brute", {0, 0}}, {"Brute", {2, 0}}},
     Vec2i{0, 0}},
    {"RightWhenLeftHasNone",
     "Attack_Up",
     [](Attack& a) {
         // Left finds nothing at (0, 0), and the search then goes on to the next direction instead
         // of giving up.
         a.attackDirections = {Directions::Left, Directions::Right};
     },
     {{"Brute", {2, 0}}},
     Vec2i{2, 0}},
    {"TwoFriendsAreJumpedOver",
     "Attack_Up",
     {},
     {{"Knight", {1, 1}}, {"Knight", {1, 2}}, {"Brute", {1, 3}}},
     Vec2i{1, 3}},
    {"WithoutJumpingAFriendUsesUpTheDistance",
     "Attack_Up",
     [](Attack& a) { a.isAcrossFriend = false; },
     {{"Knight", {1, 1}}, {"Knight", {1, 2}}, {"Brute", {1, 3}}},
     std::nullopt},
    {"WithoutJumpingAFriendDoesNotBlock",
     "Attack_Up",
     [](Attack& a) {
         a.isAcrossFriend = false;
         // The friend at (1, 1) uses the first step and the Brute at (1, 2) is reached with the
         // second. An unjumped friend costs distance but does not stop the search.
         a.attackDistance = 2;
     },
     {{"Knight", {1, 1}}, {"Brute", {1, 2}}},
     Vec2i{1, 2}},
    {"EmptyCellsCountAgainstTheDistance",
     "Attack_Up",
     [](Attack& a) { a.attackDistance = 2; },
     {{"Brute", {1, 3}}},
     std::nullopt},
    {"TheDistanceReachesAsFarAsItSays",
     "Attack_Up",
     [](Attack& a) { a.attackDistance = 3; },
     {{"Brute", {1, 3}}},
     Vec2i{1, 3}},
    {"FriendsUpToTheEdgeEndTheSearch",
     "Attack_Up",
     {},
     {{"Knight", {1, 1}}, {"Knight", {1, 2}}, {"Knight", {1, 3}}},
     std::nullopt},
    {"ANeutralPieceIsNeitherGoalNorFriend",
     "Attack_Up",
     {},
     {{"Villager", {1, 1}}, {"Brute", {1, 2}}},
     std::nullopt},
    {"AGoalMustCarryAGoalTag", "Attack_Up", {}, {{"Wall", {1, 1}}}, std::nullopt},
    {"NoGoalTagsCannotAttack", "Attack_NoTags", {}, {{"Brute", {1, 1}}}, std::nullopt},
    {"ASpearPicksNoGoalByItself",
     "Attack_Up",
     [](Attack& a) { a.attackRange = AttackRanges::Spear; },
     {{"Brute", {1, 1}}},
     std::nullopt},
};

// The case name becomes part of the test name, so googletest needs it to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, AttackGoalTest, ::testing::ValuesIn(kGoalCases),
                         [](const ::testing::TestParamInfo<GoalCase>& param) { return param.param.name; });

// The floor at (3, 0) brings its own Attack with the stage. The arrows follow who stands there:
// lit for a Knight, dim when the floor is empty or holds a Slime. At the turn end the Knight's
// power is used, and the Knight is the one that steps out and back.
TEST_F(AttackTest, AFloorsAttackIsUsedByThePieceOnItAndLightsItsArrowsForPlayers) {
    startBattle("Stage_Attack");
    Floor& floor = floorAt(3, 0);
    Attack& attack = abilityOf<Attack>(floor);
    auto alphas = [&] {
        std::vector<float> a;
        for (const Weak<GameObject>& arrow : attack.attackArrows) {
            const Color c = arrow->getBehaviour<SpriteRenderer>()->color;
            // The colour itself stays the same in both states; alpha alone tells lit from dim.
            EXPECT_EQ((Vec3{c.r, c.g, c.b}), (Vec3{1, 0.5f, 0}));
            a.push_back(c.a);
        }
        return a;
    };
    // Comparing with four values also fixes the number of arrows at four.
    const std::vector<float> dim(4, 0.3f), lit(4, 1.0f);
    EXPECT_EQ(alphas(), dim);
    EXPECT_EQ(attack.getAttackArrowByDirection(Directions::Right)->name(), "Right");

    NotFloor& knight = place("Knight", 3, 0);
    EXPECT_EQ(alphas(), lit);
    knight.moveToFloor(Vec2i{2, 0}, false);
    settle();
    EXPECT_EQ(alphas(), dim);
    NotFloor& slime = place("Slime", 3, 0);
    EXPECT_EQ(alphas(), dim);
    // The Slime has to go first, so that the cell is free when the Knight returns.
    slime.destroyGameObject();
    knight.moveToFloor(Vec2i{3, 0}, false);
    settle();
    EXPECT_EQ(alphas(), lit);

    NotFloor& brute = place("Brute", 3, 1);
    endTurn([&] {
        EXPECT_EQ(brute.Power(), 6);
        EXPECT_EQ(knight.Position(), (Vec2{3, 0}));
    });
    std::vector<SoundPlayer::Played> played = SoundPlayer::takePlayed();
    // One clip for the whole test means that placing, moving and lighting the arrows were silent
    // and the hit sounded once.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "slash");
}

// The pieces are standing there before the attack is granted, so no arrival can light the arrows
// afterwards. The attack has to look at the piece already on its floor: Knight lit, Slime dim.
TEST_F(AttackTest, AFloorsAttackGivenUnderAPlayerPieceStartsWithItsArrowsLit) {
    startBattle("Stage_Attack");
    place("Knight", 0, 0);
    place("Slime", 1, 0);
    Attack& underKnight = grant<Attack>(floorAt(0, 0), "Attack_Floor");
    Attack& underSlime = grant<Attack>(floorAt(1, 0), "Attack_Floor");
    frames(1);
    EXPECT_EQ(
        underKnight.getAttackArrowByDirection(Directions::Left)->getBehaviour<SpriteRenderer>()->color.a,
        1.0f);
    EXPECT_EQ(underSlime.getAttackArrowByDirection(Directions::Left)->getBehaviour<SpriteRenderer>()->color.a,
              0.3f);
}

TEST_F(AttackTest, DestroyingAFloorsAttackTakesBackItsListenersAndCalculaters) {
    startBattle("Stage_Attack");
    Attack& attack = abilityOf<Attack>(floorAt(3, 0));
    // Adds up the calculaters over all orders of the key; a key without a map counts as zero. The
    // count covers the whole scene, so the expected 1 holds as long as nothing else in this stage
    // registers for these keys.
    auto calculaterCount = [&](EventEnums key) {
        std::size_t n = 0;
        if (const Calculaters::OrderMap* orders = sc().CalculatersMap().get(key))
            for (const auto& [order, list] : *orders) n += list.size();
        return n;
    };
    // Matches listeners by the address of their target alone, so other listeners on the same event
    // do not disturb the result.
    auto listensFor = [&](EventEnums key) {
        const auto* orders = bc().GlobalGameEventsNotifier().getEventListeners(key);
        if (!orders) return false;
        for (const auto& [order, list] : *orders)
            for (const EventListener& l : list)
                if (l.target() == &attack) return true;
        return false;
    };
    // These are ASSERTs because the zeros at the end would prove nothing if the attack had never
    // registered.
    ASSERT_EQ(calculaterCount(EventEnums::OnLogicEnter), 1u);
    ASSERT_EQ(calculaterCount(EventEnums::OnLogicLeave), 1u);
    ASSERT_TRUE(listensFor(EventEnums::TurnEndEvent) && listensFor(EventEnums::TouchEvent) &&
                listensFor(EventEnums::OnGridMove));
    // No frame is run before the checks, so the listeners and calculaters must be gone as soon as
    // the call returns.
    attack.destroyGameObject();
    EXPECT_EQ(calculaterCount(EventEnums::OnLogicEnter), 0u);
    EXPECT_EQ(calculaterCount(EventEnums::OnLogicLeave), 0u);
    EXPECT_FALSE(listensFor(EventEnums::TurnEndEvent) || listensFor(EventEnums::TouchEvent) ||
                 listensFor(EventEnums::OnGridMove));
}

// A Spear finds no goal at a turn end, yet here the touched piece is given by the landing itself.
// The Brute falls from 9 to 6 and the Knight keeps 3.
TEST_F(AttackTest, APieceThatIsPutOntoAnOpponentAttacksItWhateverItsShape) {
    startBattle("Stage_Attack");
    NotFloor& brute = place("Brute", 1, 1);
    NotFloor& spearman = card("Knight", 1);
    grant<Attack>(spearman, "Attack_Up").attackRange = AttackRanges::Spear;
    frames(1);
    spearman.startTask(spearman.moveAndEnterFloor(&floorAt(1, 1), TouchTypes::PutTouch));
    settle();
    EXPECT_EQ(brute.Power(), 6);
    EXPECT_EQ(spearman.Power(), 3);
}

// The roles are reversed: the Slime lands on the Knight that owns the attack. A hit would take the
// Slime from 2 to -1, so its unchanged power shows that being touched does not set off the attack.
TEST_F(AttackTest, APieceThatIsTouchedDoesNotAttackTheToucher) {
    startBattle("Stage_Attack");
    NotFloor& knight = place("Knight", 1, 1);
    grant<Attack>(knight, "Attack_Up").attackDirections = {Directions::Up, Directions::Down};
    NotFloor& slime = card("Slime", 1);
    frames(1);
    slime.startTask(slime.moveAndEnterFloor(&floorAt(1, 1), TouchTypes::PutTouch));
    settle();
    EXPECT_EQ(slime.Power(), 2);
    EXPECT_EQ(knight.Power(), 3);
}

// The Brute at (1, 1) is diagonal to the start and straight above the new cell, so an upward
// attack can find it only after the move. No turn ends here; the move alone sets off the hit.
TEST_F(AttackTest, APieceAttacksAfterItHasMoved) {
    startBattle("Stage_Attack");
    NotFloor& knight = place("Knight", 0, 0);
    grant<Attack>(knight, "Attack_Up");
    NotFloor& brute = place("Brute", 1, 1);
    frames(1);
    knight.moveToFloor(Vec2i{1, 0}, true);
    settle();
    EXPECT_EQ(brute.Power(), 6);
    EXPECT_EQ(knight.Position(), (Vec2{1, 0}));
}

// Two pairs are tested in one turn. The sleeping Archer leaves the Slime above it at 2, while the
// awake Archer hits a sleeping Ogre and takes nothing back.
TEST_F(AttackTest, AnAsleepPieceNeitherAttacksNorStrikesBack) {
    startBattle("Stage_Attack");
    NotFloor& sleeper = place("Archer", 0, 0);
    sleeper.isSleep = true;
    NotFloor& slime = place("Slime", 0, 1);
    NotFloor& archer = place("Archer", 2, 0);
    NotFloor& ogre = place("Ogre", 2, 1);
    ogre.isSleep = true;
    record(EventEnums::BeforeAttackEvent, [&](EventData& d) {
        log("reverse " + std::to_string(static_cast<AttackEvent&>(d).ReverseDamage));
    });
    endTurn([&] {
        EXPECT_EQ(slime.Power(), 2);
        EXPECT_EQ(ogre.Power(), 2);
        EXPECT_EQ(archer.Power(), 3);
        EXPECT_EQ(archer.Position(), (Vec2{2, 0}));
    });
    // The same Archer and Ogre give a reverse damage of 5 when the Ogre is awake. One entry in
    // total also shows that the sleeper never announced an attack.
    EXPECT_EQ(steps, (std::vector<std::string>{"reverse 0"}));
}

TEST_F(AttackTest, ListenersMayChangeTheDamageAndAddDefendersButNotTheGoal) {
    startBattle("Stage_Attack");
    NotFloor& knight = place("Knight", 1, 0);
    grant<Attack>(knight, "Attack_Up");
    NotFloor& goal = place("Brute", 1, 1);
    NotFloor& other = place("Brute", 0, 3);
    // The calculater points the event at the other Brute, but the attack keeps its own choice.
    // Were the change accepted, the first Brute would end the turn at 9.
    sc().addCalculater(EventEnums::SetAttackGoalEventEvent, 0, Calculater(nullptr, this, [&](EventData& d) {
                           static_cast<SetAttackGoalEvent&>(d).CurrentGoal = &other;
                       }));
    record(EventEnums::BeforeAttackEvent, [&](EventData& d) {
        auto& a = static_cast<AttackEvent&>(d);
        // The changed damage applies to both defenders, 9 - 4 = 5 each, including the added one at
        // (0, 3), which lies outside the Knight's reach.
        a.Damage = 4;
        a.addBeAttacker(&other);
    });
    endTurn([&] {
        EXPECT_EQ(goal.Power(), 5);
        EXPECT_EQ(other.Power(), 5);
        EXPECT_EQ(knight.Power(), 3);
    });
}

TEST_F(AttackTest, AnAttackSavesOnlyWhatEveryAbilitySavesAndComesBackFromItsTemplate) {
    startBattle("Stage_Attack");
    NotFloor& archer = place("Archer", 0, 0);
    Attack& tuned = abilityOf<Attack>(archer);
    // Both values differ from the template, which has Up and 1, so a value that slipped into the
    // save would be noticed after loading.
    tuned.attackDirections = {Directions::Right};
    tuned.attackDistance = 3;
    const Archive saved = archer.getArchive();
    const Archive ownRecord = tuned.getArchive();
    for (const char* field : {"attackRange", "attackDistance", "attackDirections", "attackGoalTags",
                              "attackArrows", "attackAudioSource", "isAcrossFriend"})
        EXPECT_FALSE(ownRecord.ContainsKey(field)) << field;
    // The old piece has to be gone before the new one is made in the same cell.
    archer.destroyGameObject();
    settle();

    auto& back = static_cast<NotFloor&>(sc().generateAndInitialize(0, 0, "Archer", saved));
    NotFloor& brute = place("Brute", 0, 1);
    // Exactly one ability means that the template's attack and the saved record were not both
    // added.
    ASSERT_EQ(back.Abilities().size(), 1u);
    Attack& restored = abilityOf<Attack>(back);
    EXPECT_EQ(restored.attackDirections, std::vector<Directions>{Directions::Up});
    EXPECT_EQ(restored.attackDistance, 1);
    // The restored attack also has to work: it hits the Brute above it, 9 - 3 = 6.
    endTurn([&] { EXPECT_EQ(brute.Power(), 6); });
}

TEST_F(AttackTest, AttackingItselfIsAnErrorAndAttackBackIsOnlyAMarker) {
    startBattle("Stage_Attack");
    NotFloor& knight = place("Knight", 1, 0);
    Attack& attack = grant<Attack>(knight, "Attack_Up");
    NotFloor& ogre = place("Ogre", 2, 2);
    frames(1);
    // The attack runs as a task, so its error is looked for in the log and not caught here as an
    // exception.
    GameController::GC()->startTask(attack.attack(knight, knight));
    settle();
    EXPECT_TRUE(logs.contains(log::Level::Error, "不可以攻击自己"));
    EXPECT_EQ(knight.Power(), 3);

    AttackBack& marker = abilityOf<AttackBack>(ogre);
    TurnEndEvent turnEnd;
    // The exception has to come from the call itself; the returned value is discarded and never
    // started as a task.
    EXPECT_THROW((void)marker.invokeAbility(turnEnd), GameError);
    // Goes through all event keys, not just those an attack uses, and prints the key's name if the
    // marker turns out to listen to it.
    for (const auto& [key, name] : EnumInfo<EventEnums>::entries) {
        const auto* orders = bc().GlobalGameEventsNotifier().getEventListeners(key);
        if (!orders) continue;
        for (const auto& [order, list] : *orders)
            for (const EventListener& l : list) EXPECT_NE(l.target(), &marker) << name;
    }
}

}  // namespace
}  // namespace cg::test
