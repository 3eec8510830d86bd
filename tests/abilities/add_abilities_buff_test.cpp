// The halo buff: grant, re-evaluation, cancel, acting for the buff's owner, and the restore by
// scene object names.
#include "abilities/ability/add_abilities_buff.h"
#include "ability_scene.h"
#include "platform/engine.h"

namespace cg::test {
namespace {

// The halo's goals come from the static list ListedGoals::targets, so a test changes what the buff
// should reach by calling target() and then announcing an event that makes the buff evaluate
// again. Granted abilities are then looked up on the target pieces themselves, not on the buff.
class AddAbilitiesBuffTest : public AbilitySceneTest {
  protected:
    void SetUp() override { startBattle("Stage_Empty"); }

    static void target(std::initializer_list<GridObject*> objects) {
        // The list is static and keeps its entries between calls, so it is cleared first: each
        // call replaces the earlier goals rather than adding to them.
        ListedGoals::targets.clear();
        for (GridObject* o : objects) ListedGoals::targets.emplace_back(o);
    }
    // Finds the grants by prefab name and leaves out those already destroyed but still listed on
    // the entity. The downcast is unchecked, so the Probe_Granted template has to carry a
    // ProbeAbility.
    static std::vector<ProbeAbility*> grantedProbes(Entity& e) {
        std::vector<ProbeAbility*> out;
        for (EntityAttachment* a : e.Abilities())
            if (a->prefabName == "Probe_Granted" && !a->IsThisDestroyed())
                out.push_back(static_cast<ProbeAbility*>(a));
        return out;
    }
};

TEST_F(AddAbilitiesBuffTest, ReevaluationKeepsStayingTargetsAndSwapsTheOthers) {
    NotFloor& owner = place("Knight", 0, 0);
    NotFloor& stays = place("Slime", 1, 0);
    NotFloor& leaves = place("Rock", 2, 0);
    NotFloor& comes = place("Mage", 0, 1);
    target({&stays, &leaves});
    auto& buff = grant<AddAbilitiesBuff>(owner, "Buff_Probe");
    // The first grant is made while frames run, so the scene must settle before any grant is
    // counted.
    settle();
    ASSERT_EQ(grantedProbes(stays).size(), 1u);
    ASSERT_EQ(grantedProbes(leaves).size(), 1u);
    // Weak references let the test see afterwards whether each instance survived: a destroyed
    // ability makes its reference test false, where a raw pointer would dangle.
    Weak<ProbeAbility> kept(grantedProbes(stays)[0]);
    Weak<ProbeAbility> lost(grantedProbes(leaves)[0]);
    EXPECT_EQ(kept->Halo(), &buff);

    // The newcomer is listed before the piece that stays. That way the order check at the end can
    // tell the getters' order from the order in which the grants were made.
    target({&comes, &stays});
    buff.gameObject().setActive(false);  // a hidden buff still re-evaluates
    announce(EventEnums::OnGridMove);
    ASSERT_EQ(grantedProbes(stays).size(), 1u);
    EXPECT_EQ(grantedProbes(stays)[0], kept.get());  // the same instance, no second grant
    EXPECT_FALSE(lost);
    EXPECT_TRUE(grantedProbes(leaves).empty());
    ASSERT_EQ(grantedProbes(comes).size(), 1u);
    EXPECT_EQ(grantedProbes(comes)[0]->Halo(), &buff);
    // Two entries, not three: the rock's entry goes away together with its ability.
    ASSERT_EQ(buff.gridObject_AbilitiesDic.size(), 2u);
    EXPECT_EQ(buff.gridObject_AbilitiesDic[0].first.get(), &comes);  // in the getters' order
}

TEST_F(AddAbilitiesBuffTest, AGrantedAbilityActsForTheBuffsOwner) {
    NotFloor& owner = place("Knight", 0, 0);
    NotFloor& slime = place("Slime", 1, 0);
    target({&slime});
    grant(owner, "Buff_Probe");
    settle();
    // at(0) throws when nothing was granted, so the test fails with an error instead of binding a
    // reference to nothing.
    ProbeAbility& granted = *grantedProbes(slime).at(0);
    EXPECT_EQ(granted.BelongTo(), &slime);
    EXPECT_EQ(granted.ActingBelongTo(), &owner);
    settle();  // the granted ability's first frame, where it registers
    announce(EventEnums::OnBureauStart);
    // The probe sits on the slime, yet the name it records when it acts is the knight's.
    EXPECT_EQ(ProbeAbility::actors, std::vector<std::string>{owner.gameObject().name()});
}

TEST_F(AddAbilitiesBuffTest, AnObjectListedTwiceIsGrantedOnce) {
    NotFloor& owner = place("Knight", 0, 0);
    NotFloor& slime = place("Slime", 1, 0);
    // Both entries name the same slime, so the buff has to fold them into one grant or the slime
    // would carry two probes.
    target({&slime, &slime});
    grant(owner, "Buff_Probe");
    settle();
    EXPECT_EQ(grantedProbes(slime).size(), 1u);
}

TEST_F(AddAbilitiesBuffTest, DestroyingTheBuffOrItsOwnerTakesEverythingBack) {
    NotFloor& owner = place("Knight", 0, 0);
    NotFloor& slime = place("Slime", 1, 0);
    NotFloor& rock = place("Rock", 2, 0);
    target({&slime, &rock});
    auto& buff = grant<AddAbilitiesBuff>(owner, "Buff_Probe");
    settle();
    ASSERT_EQ(grantedProbes(slime).size() + grantedProbes(rock).size(), 2u);
    buff.destroyGameObject();
    settle();
    EXPECT_TRUE(grantedProbes(slime).empty());
    EXPECT_TRUE(grantedProbes(rock).empty());
    // Taking a grant back also has to empty the slime's first use group, not just its ability
    // list.
    EXPECT_TRUE(slime.useGroups[0].empty());

    // Through the owner's death this time.
    grant(owner, "Buff_Probe");
    // The goals still name the slime and the rock, so the second buff grants to them without
    // another target() call.
    settle();
    ASSERT_EQ(grantedProbes(slime).size(), 1u);
    owner.destroyGameObject();
    settle();
    EXPECT_TRUE(grantedProbes(slime).empty());
}

// A halo acts only from the battlefield: a card's halo grants nothing, and an owner that goes back
// to the stage deck takes its grants along and grants nothing from the discard pile.
class HaloOffTheBoardTest : public AddAbilitiesBuffTest {
  protected:
    // Replaces the base SetUp instead of calling it, so one battle is started, on the stage used
    // here for cards in hand.
    void SetUp() override { startBattle("Stage_Hand"); }
};

TEST_F(HaloOffTheBoardTest, AHaloGrantsOnlyWhileItsOwnerIsOnTheBattlefield) {
    NotFloor& slime = place("Slime", 1, 0);
    target({&slime});
    // The slime is a valid target on the board throughout, so the owner's place in the hand is
    // what holds the grant back.
    NotFloor& inHand = card("Knight", 0);
    grant(inHand, "Buff_Probe");
    settle();
    EXPECT_TRUE(grantedProbes(slime).empty());
    // A grid move makes a halo on the board evaluate again, as the first test shows. Here it must
    // change nothing, so the halo is held back on later evaluations as well as on the first.
    announce(EventEnums::OnGridMove);
    EXPECT_TRUE(grantedProbes(slime).empty());

    NotFloor& owner = place("Knight", 0, 1);
    grant(owner, "Buff_Probe");
    settle();
    // The card's halo still exists and targets the slime too, so a count of one means it added
    // nothing beside the new owner's grant.
    ASSERT_EQ(grantedProbes(slime).size(), 1u);
    // The return to the deck is a task that runs over frames, so the checks have to wait for the
    // scene to settle.
    owner.startTask(owner.backToStageDeck());
    settle();
    // The owner must still exist here. Otherwise the grants could have gone through its
    // destruction, which another test covers, and not through its leaving the field.
    ASSERT_FALSE(owner.IsThisDestroyed());
    EXPECT_FALSE(owner.IsInBattleField());
    EXPECT_TRUE(grantedProbes(slime).empty());
    announce(EventEnums::OnEnterBattleField);
    EXPECT_TRUE(grantedProbes(slime).empty());
}

TEST_F(AddAbilitiesBuffTest, ARestoreRelinksByNamesAndGrantsNothingNew) {
    NotFloor& owner = place("Knight", 0, 0);
    NotFloor& slime = place("Slime", 1, 0);
    target({&slime});
    grant(owner, "Buff_Probe");
    settle();
    // Both records are taken while the link is alive: the owner's holds the buff, the slime's
    // holds the granted probe, and each refers to the other side by name.
    Archive ownerRecord = owner.getArchive();
    Archive slimeRecord = slime.getArchive();
    // Immediate destruction clears both pieces before the restore, so the old ones cannot be found
    // by name or stand in the same cells.
    engine->destroyImmediate(owner.gameObject());
    engine->destroyImmediate(slime.gameObject());

    auto& owner2 = static_cast<NotFloor&>(sc().generateAndInitialize(0, 0, "Knight", ownerRecord));
    auto& slime2 = static_cast<NotFloor&>(sc().generateAndInitialize(1, 0, "Slime", slimeRecord));
    // The list still refers to the destroyed slime, so it has to be pointed at the restored one
    // before the buff evaluates again.
    target({&slime2});
    auto* buff2 = dynamic_cast<AddAbilitiesBuff*>(owner2.Abilities().back());
    ASSERT_NE(buff2, nullptr);
    // No frame has run yet, so this probe comes from the slime's own record and not from a new
    // grant.
    ASSERT_EQ(grantedProbes(slime2).size(), 1u);
    ProbeAbility& restored = *grantedProbes(slime2)[0];
    EXPECT_EQ(restored.Halo(), nullptr);  // not before the relinking message
    EXPECT_TRUE(buff2->gridObject_AbilitiesDic.empty());

    // Relinking is a separate pass after both pieces exist, because a name can be resolved only
    // once the object that bears it is in the scene.
    bc().gameObject().broadcast("loadObjectOnLoadArchive");
    EXPECT_EQ(restored.Halo(), buff2);
    ASSERT_EQ(buff2->grantedTo(slime2).size(), 1u);
    EXPECT_EQ(buff2->grantedTo(slime2)[0], &restored);
    // The saved names are used up by the relinking, so the archive form is empty once the live
    // links stand.
    EXPECT_EQ(buff2->gridObject_AbilitiesDicArchive.Count(), 0);

    settle();  // the restored buff's first frame: no first grant
    EXPECT_EQ(grantedProbes(slime2).size(), 1u);
    announce(EventEnums::OnGridMove);
    ASSERT_EQ(grantedProbes(slime2).size(), 1u);
    EXPECT_EQ(grantedProbes(slime2)[0], &restored);
}

TEST_F(AddAbilitiesBuffTest, SavedNamesThatFindNothingAreLeftOutWithAWarning) {
    NotFloor& owner = place("Knight", 0, 0);
    auto& buff = grant<AddAbilitiesBuff>(owner, "Buff_Probe");
    settle();
    // A genuine record supplies the remaining fields; the entries added below carry names that
    // match nothing in the scene.
    Archive record = buff.getArchive();
    Archive map;
    map.Add("NoSuchPiece", ArchiveValue(ArchiveValue::Sequence{ArchiveValue("X")}));
    record.Add("GridObject_AbilitiesDic", ArchiveValue(std::move(map)));
    Archive link;
    link.Add("Halo", "Nothing");
    // The halo's owner is a real name, so the lookup fails on the ability name alone.
    link.Add("HaloBelongTo", owner.gameObject().name());
    record.Add("haloAbilityAndBlongToArchive", ArchiveValue(std::move(link)));
    // Reading the record stores the names and the second call resolves them, so the order of these
    // two calls matters.
    buff.initializeByArchive(record);
    buff.loadObjectOnLoadArchive();
    EXPECT_TRUE(buff.gridObject_AbilitiesDic.empty());
    EXPECT_EQ(buff.Halo(), nullptr);
    EXPECT_TRUE(logs.contains(log::Level::Warning, "NoSuchPiece"));
    EXPECT_TRUE(logs.contains(log::Level::Warning, "Nothing"));
}

}  // namespace
}  // namespace cg::test
