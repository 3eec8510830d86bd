// The configurable ability through the battle's notifier and frame loop: count-down, conditions,
// the goal pipeline, random choice, the hint, the after-effect steps, effect field strategies,
// the calculate form, the halo's owner, the saved count-down and the granting variant.
#include <algorithm>

#include "abilities/configurable/ability_presentation.h"
#include "abilities/configurable/temp_common_ability.h"
#include "abilities/configurable/temp_common_ability_add_ability.h"
#include "ability_scene.h"
#include "battle/display/flotage.h"
#include "battle/display/fly_ui.h"
#include "battle/events/fly_ui_event.h"
#include "battle/display/player_hinter.h"
#include "configurable_probes.h"
#include "core/resource_loader.h"
#include "events/coroutine_notifier.h"
#include "platform/scene.h"
#include "platform/sound_player.h"

namespace cg::test {
namespace {

using Names = std::vector<std::string>;

class TempCommonAbilityTest : public AbilitySceneTest {
  protected:
    void SetUp() override {
        startBattle("Stage_Empty");
        RecordingEffect::runs.clear();
        RecordingEffect::trace.clear();
        PlayerHinter::takeShownHints();
    }
    void TearDown() override {
        RecordingEffect::runs.clear();
        RecordingEffect::trace.clear();
    }
    TempCommonAbility& tca(Entity& owner, const std::string& prefab) {
        auto& a = grant<TempCommonAbility>(owner, prefab);
        settle();
        return a;
    }
    void bureau(int times = 1) {
        for (int i = 0; i < times; ++i) announce(EventEnums::OnBureauStart);
    }
    static std::string name(const Behaviour& b) { return b.gameObject().name(); }
    static std::size_t runCount() { return RecordingEffect::runs.size(); }
};

TEST_F(TempCommonAbilityTest, CountDownActsOnEveryThirdQualifyingEventOnly) {
    NotFloor& knight = place("Knight", 0, 0);
    TempCommonAbility& a = tca(knight, "TCA_CountDown3");
    EXPECT_EQ(a.currentCountDown, 3);

    std::vector<std::size_t> actedAfter;
    for (int event = 1; event <= 9; ++event) {
        bureau();
        // Events whose condition fails (extra value not 0) in between do not advance the count.
        knight.setExtraValue(1);
        bureau(2);
        knight.setExtraValue(0);
        if (runCount() > actedAfter.size()) actedAfter.push_back(static_cast<std::size_t>(event));
    }
    EXPECT_EQ(actedAfter, (std::vector<std::size_t>{3, 6, 9}));
    EXPECT_EQ(a.currentCountDown, 3);
}

TEST_F(TempCommonAbilityTest, ConditionSetNotInvertsTheWholeList) {
    struct Case {
        const char* prefab;
        int extraValue;
        bool acts;
    } cases[] = {
        {"TCA_SetNotEmpty", 0, false},    // the empty list holds, and is inverted
        {"TCA_SetNotFailing", 0, false},  // the condition holds
        {"TCA_SetNotFailing", 1, true},   // the condition fails
    };
    int column = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + " extra value " + std::to_string(c.extraValue));
        NotFloor& knight = place("Knight", column++, 0);
        knight.setExtraValue(c.extraValue);
        TempCommonAbility& a = tca(knight, c.prefab);
        RecordingEffect::runs.clear();
        bureau(2);
        EXPECT_EQ(runCount(), c.acts ? 2u : 0u);
        knight.destroyGameObject();
        settle();
        (void)a;
    }
}

TEST_F(TempCommonAbilityTest, GoalsComeOwnerFirstThenGettersAndEffectsRunOneAfterAnother) {
    NotFloor& knight = place("Knight", 0, 0);
    NotFloor& slime = place("Slime", 1, 0);
    NotFloor& rock = place("Rock", 2, 0);
    tca(knight, "TCA_Goals");
    bureau();
    ASSERT_EQ(runCount(), 2u);
    const Names goals{name(knight), name(knight), name(slime), name(rock)};
    EXPECT_EQ(RecordingEffect::runs[0].goals, goals);
    EXPECT_EQ(RecordingEffect::runs[1].goals, goals);
    // The slow effect is waited for before the next one starts.
    EXPECT_EQ(RecordingEffect::trace, (Names{"Slow", "/Slow", "B", "/B"}));
}

TEST_F(TempCommonAbilityTest, FiltersApplyBeforeTheGoalConditions) {
    NotFloor& knight = place("Knight", 0, 0);
    NotFloor& slime = place("Slime", 1, 0);
    place("Rock", 2, 0);
    tca(knight, "TCA_GoalsFiltered");
    bureau();
    // Enemies first ([slime]), then the right-most of them; the other way round the right-most
    // (the rock) would be filtered away and nothing would be left.
    ASSERT_EQ(runCount(), 1u);
    EXPECT_EQ(RecordingEffect::runs[0].goals, Names{name(slime)});
}

TEST_F(TempCommonAbilityTest, RandomChoiceKeepsOneGoalReproduciblyBySeed) {
    NotFloor& knight = place("Knight", 0, 0);
    place("Slime", 1, 0);
    place("Rock", 2, 0);
    tca(knight, "TCA_Random1");
    auto chosenWithSeed = [&](std::uint64_t seed) {
        sc().RandomValueGenerator().reseed(seed);
        RecordingEffect::runs.clear();
        bureau(4);
        Names chosen;
        for (const auto& run : RecordingEffect::runs) {
            EXPECT_EQ(run.goals.size(), 1u);
            if (!run.goals.empty()) chosen.push_back(run.goals[0]);
        }
        return chosen;
    };
    Names first = chosenWithSeed(7);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(chosenWithSeed(7), first);
    Names all;
    for (std::uint64_t seed = 1; seed <= 8; ++seed)
        for (const std::string& n : chosenWithSeed(seed)) all.push_back(n);
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.size(), 3u);  // every candidate gets drawn
}

TEST_F(TempCommonAbilityTest, WithoutGoalsTheHintIsShownAndTheCountStillAdvances) {
    NotFloor& knight = place("Knight", 0, 0);
    TempCommonAbility& a = tca(knight, "TCA_NoGoalHint");
    bureau();
    EXPECT_EQ(a.currentCountDown, 1);
    EXPECT_TRUE(PlayerHinter::takeShownHints().empty());  // counting down is no want of goals
    bureau();
    EXPECT_EQ(runCount(), 0u);
    EXPECT_EQ(a.currentCountDown, 2);
    EXPECT_EQ(PlayerHinter::takeShownHints(), Names{"附近没有目标"});
    place("Rock", 1, 0);
    bureau(2);
    EXPECT_EQ(runCount(), 1u);
    EXPECT_TRUE(PlayerHinter::takeShownHints().empty());
}

TEST_F(TempCommonAbilityTest, ActingWithoutGoalsRunsTheAfterEffectSteps) {
    NotFloor& knight = place("Knight", 1, 1);
    knight.setUseTimes(5);
    auto& effects = bc().gameObject().createChild("SoundEffect").addBehaviour<SoundPlayer>();
    setField(bc(), "soundEffect", Value(&effects));
    TempCommonAbility& a = tca(knight, "TCA_ZeroGoalActs");
    SoundPlayer::takePlayed();
    Scene& scene = *a.gameObject().scene();
    const auto pings = [&] { return scene.findBehaviours<SoundPlayer>(true).size(); };
    const std::size_t players = pings();
    const auto flotages = [&] { return bc().gameObject().getBehavioursInChildren<Flotage>(true).size(); };
    const std::size_t before = flotages();
    std::vector<Vec2> flownFrom;  // the flying item lands (and goes) before the event has settled
    record(EventEnums::OnFlyUIArrive,
           [&](EventData& d) { flownFrom.push_back(static_cast<FlyUIEvent&>(d).Who->startPosition); });
    bureau();
    ASSERT_EQ(runCount(), 1u);
    EXPECT_TRUE(RecordingEffect::runs[0].goals.empty());
    ASSERT_EQ(flownFrom.size(), 1u);  // flying from the ability's place
    EXPECT_NEAR(flownFrom[0].x, a.Position().x, 1e-3);
    EXPECT_NEAR(flownFrom[0].y, a.Position().y, 1e-3);
    EXPECT_EQ(flotages(), before + 1);
    Names played;
    for (const SoundPlayer::Played& p : SoundPlayer::takePlayed()) played.push_back(p.clip);
    EXPECT_EQ(played, (Names{"ding", "ping"}));  // the battle root's effect, then the copied player
    EXPECT_EQ(pings(), players);                 // the copy went when its clip ended
    EXPECT_EQ(knight.UseTimes(), 4);             // the owner's use
    EXPECT_EQ(a.UseTimes(), 2);                  // 3 + (-1)
    Weak<TempCommonAbility> alive(a);
    bureau(2);
    settle();
    EXPECT_FALSE(alive);  // UseTimes reached exactly 0
    EXPECT_EQ(runCount(), 3u);
}

TEST_F(TempCommonAbilityTest, UseOfTheOwnerAndItsDestructionAfterTheAction) {
    NotFloor& knight = place("Knight", 0, 0);
    knight.setUseTimes(3);
    tca(knight, "TCA_UseAndDestroy");
    Weak<NotFloor> alive(knight);
    bureau();
    EXPECT_EQ(runCount(), 1u);
    EXPECT_FALSE(alive);
}

TEST_F(TempCommonAbilityTest, EffectFieldStrategiesWriteByIndexAndSkipBadKeys) {
    NotFloor& knight = place("Knight", 0, 0);
    knight.setExtraValue(2);
    // Content cannot hold bad keys (the loader refuses them); one made at run time is skipped.
    auto& a = grant<TempCommonAbility>(knight, "TCA_EffectFields");
    const Weak<GetValueStrategy> strategy = a.effectionFieldValueStrategies[0].value;
    for (const char* bad : {"1howMany", "x#howMany", "2#howMany", "-1#howMany"})
        a.effectionFieldValueStrategies.emplace_back(bad, strategy);
    settle();
    bureau();
    ASSERT_EQ(runCount(), 3u);
    // Effect 0 gets extra value * 2 + 1; the keys "1howMany", "x#howMany", "2#howMany" and
    // "-1#howMany" are skipped; the weighted list's effect runs last, as the stored asset.
    EXPECT_EQ(RecordingEffect::runs[0].label, "A");
    EXPECT_EQ(RecordingEffect::runs[0].howMany, 5);
    EXPECT_TRUE(RecordingEffect::runs[0].hasAbility);
    EXPECT_EQ(RecordingEffect::runs[1].label, "B");
    EXPECT_EQ(RecordingEffect::runs[1].howMany, 0);
    EXPECT_EQ(RecordingEffect::runs[2].label, "B");
    EXPECT_FALSE(RecordingEffect::runs[2].hasAbility);
    EXPECT_EQ(ResourceLoader::getDataAsset<RecordingEffect>("Effect_A")->howMany, 0);
    EXPECT_EQ(a.effections[0]->OwnerAbility(), &a);
    // The field strategy wrote the owner's extra value into this ability's addUseTimesPerUse.
    EXPECT_EQ(a.AddUseTimesPerUse(), 2);
    EXPECT_EQ(a.UseTimes(), 3);
}

TEST_F(TempCommonAbilityTest, AFieldStrategyForAFieldTheAbilityLacksIsAnAuthoringError) {
    NotFloor& knight = place("Knight", 0, 0);
    log::LogCapture log;
    // Content cannot name a missing field (the loader refuses it); one given at run time is an
    // error that the first frame logs, and the ability goes on.
    auto& a = grant<TempCommonAbility>(knight, "TCA_EffectFields");
    a.effectionFieldValueStrategies.clear();
    a.fieldValueStrategies[0] = {"noSuchField", a.fieldValueStrategies[0].value};
    settle();
    EXPECT_TRUE(log.contains(log::Level::Error, "noSuchField"));
    GridObjectList goals;
    EXPECT_THROW(a.beforeEffect(nullptr, goals), GameError);

    // Each notification logs it by ability, owner and event, and the later listeners still react.
    NotFloor& slime = place("Slime", 2, 2);
    grant<ProbeAbility>(slime, "Probe").label = "after";  // an enemy's: after the knight's
    settle();
    ProbeAbility::calls.clear();
    bureau();
    EXPECT_EQ(runCount(), 0u);
    EXPECT_EQ(ProbeAbility::calls, Names{"after"});
    EXPECT_TRUE(log.contains(log::Level::Error,
                             "the OnBureauStart listener TCA_EffectFields of " + name(knight) + ": "));
}

TEST_F(TempCommonAbilityTest, ACalculateKeyChangesTheCostAtOnceThroughTheSynchronousForm) {
    NotFloor& knight = place("Knight", 0, 0);
    NotFloor& slime = place("Slime", 2, 2);
    tca(knight, "TCA_MoveCost");
    EXPECT_EQ(bc().GlobalGameEventsNotifier().getEventListeners(EventEnums::CalculateMoveEnergyCost),
              nullptr);
    EXPECT_EQ(sc().moveEnergyCostWhenMove(knight, &floorAt(0, 0), floorAt(1, 0)), 1 + 7);
    EXPECT_EQ(sc().moveEnergyCostWhenMove(slime, &floorAt(2, 2), floorAt(2, 1)), 1);  // not the owner moving
    ASSERT_EQ(runCount(), 1u);
    EXPECT_EQ(RecordingEffect::runs[0].form, "sync");
    EXPECT_EQ(RecordingEffect::runs[0].goals, Names{name(knight)});
}

TEST_F(TempCommonAbilityTest, AnAbilityGrantedByAHaloActsForTheHalosOwner) {
    NotFloor& knight = place("Knight", 0, 0);
    NotFloor& slime = place("Slime", 1, 0);
    ListedGoals::targets = {&knight};
    grant(slime, "Buff_TCA");
    settle();
    bureau();
    ASSERT_EQ(runCount(), 1u);
    EXPECT_EQ(RecordingEffect::runs[0].belongTo, name(slime));
    EXPECT_EQ(RecordingEffect::runs[0].goals, Names{name(knight)});  // the goals stay the owner's
}

TEST_F(TempCommonAbilityTest, ARestoredAbilityResumesItsCountDown) {
    NotFloor& knight = place("Knight", 0, 0);
    TempCommonAbility& a = tca(knight, "TCA_CountDown3");
    bureau();
    Archive saved = a.getArchive();
    EXPECT_EQ(saved.get<int>("currentCountDown"), 2);
    EXPECT_EQ(saved.get<bool>("isDontEffectIfZoreGoal"), true);
    a.destroyGameObject();
    settle();

    TempCommonAbility& restored = tca(knight, "TCA_CountDown3");
    restored.initializeByArchive(saved);
    EXPECT_EQ(restored.currentCountDown, 2);
    bureau();
    EXPECT_EQ(runCount(), 0u);
    bureau();
    EXPECT_EQ(runCount(), 1u);
}

TEST_F(TempCommonAbilityTest, TheGrantingVariantGivesAnAbilityOrAStatusToEachGoal) {
    for (bool asAbility : {true, false}) {
        SCOPED_TRACE(asAbility ? "ability" : "status");
        NotFloor& knight = place("Knight", 0, 0);
        knight.setUseTimes(5);
        NotFloor& slime1 = place("Slime", 1, 0);
        NotFloor& slime2 = place("Slime", 2, 0);
        auto& a = grant<TempCommonAbility_AddAbility>(knight, asAbility ? "TCA_AddAbility" : "TCA_AddStatus");
        settle();
        bureau();
        for (NotFloor* slime : {&slime1, &slime2}) {
            std::size_t abilities = 0, statuses = 0;
            for (EntityAttachment* e : slime->Abilities())
                if (dynamic_cast<ProbeAbility*>(e)) ++abilities;
            if (GameObject* status = slime->StatusTrans())
                statuses = status->getBehavioursInChildren<ProbeAbility>(true).size();
            EXPECT_EQ(abilities, asAbility ? 1u : 0u);
            EXPECT_EQ(statuses, asAbility ? 0u : 1u);
        }
        EXPECT_EQ(knight.UseTimes(), 5);  // isBelongToUse, but the variant never counts a use
        EXPECT_EQ(a.UseTimes(), 1);
        Archive saved = a.getArchive();
        EXPECT_TRUE(saved.find("isAbilityOrStatus"));
        EXPECT_TRUE(saved.find("currentCountDown"));
        EXPECT_FALSE(saved.find("isDontEffectIfZoreGoal"));
        EXPECT_FALSE(saved.find("hintPlayerContentWhenNotEffect"));
        for (NotFloor* p : {&knight, &slime1, &slime2}) p->destroyGameObject();
        settle();
    }
}

}  // namespace
}  // namespace cg::test
