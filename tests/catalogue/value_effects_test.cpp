// The value effects through configurable abilities on the battle's notifier: ChangeValueEffe
// with each changeWhat, AddPowerEffe, AddPowerByAroundEnemyCount, AddRecoverPowerOnAddPower,
// AddLevel, ChangeGlobalValue and ChangeAttackDamage, and the formula failures that end an effect.
#include <algorithm>

#include "battle/events/attack_event.h"
#include "battle/events/data_change_event.h"
#include "battle/events/extra_value_change_event.h"
#include "battle/events/global_value_change.h"
#include "battle/events/level_up_event.h"
#include "catalogue/effects/values/change_global_value.h"
#include "events/game_controller.h"
#include "value_effects_scene.h"

namespace cg::test {
namespace {

using Texts = std::vector<std::string>;

// Compares whole texts, so amount and position must both match.
int countOf(const Texts& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// The slime goes from 2 to 2 + 3 = 5 in a single change of 3, while the knight, whose power feeds
// the formula, keeps its own 3.
TEST_F(ValueEffectsTest, PowerFormulaUsesTheOwnersPowerAndGoesThroughAPowerChange) {
    NotFloor& knight = place("Knight", 1, 2);
    knight.setPower(3);
    NotFloor& slime = place("Slime", 0, 0);
    slime.setPower(2);
    std::vector<int> changes;
    record(EventEnums::DC_Power, [&](EventData& d) {
        auto& r = dynamic_cast<DataChangeEvent&>(d);
        changes.push_back(r.FreshValue - r.OriValue);
    });
    tca(knight, "FX_TCA_PowerPlusOwner");
    bureau();
    EXPECT_EQ(slime.power, 5);
    EXPECT_EQ(changes, std::vector<int>{3});
    EXPECT_EQ(knight.power, 3);
}

// The formula gives back the value the slime already has, 2. The event must still be raised once,
// as 2 to 2, with the slime as its subject and the knight as the changer.
TEST_F(ValueEffectsTest, UnchangedRecoverPowerStillRaisesItsEventAndShowsZero) {
    NotFloor& knight = place("Knight", 1, 2);
    NotFloor& slime = place("Slime", 0, 0);
    std::vector<std::pair<int, int>> seen;
    record(EventEnums::DC_RecoverPower, [&](EventData& d) {
        auto& r = dynamic_cast<DataChangeEvent&>(d);
        EXPECT_EQ(r.ChangeType, DataChangeTypes::RecoverPower);
        EXPECT_EQ(r.OfWho.get(), &slime);
        EXPECT_EQ(r.Changer.get(), &knight);
        seen.emplace_back(r.OriValue, r.FreshValue);
    });
    tca(knight, "FX_TCA_RecoverSame");
    // Counted just before the announcement, so the check concerns only the text it adds, whatever
    // was already showing.
    const int zeros = countOf(flotageTexts(), "0@0,0");
    bureau();
    EXPECT_EQ(slime.recoverPower, 2);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(countOf(flotageTexts(), "0@0,0"), zeros + 1);  // at the goal
}

// The slime is the goal and the knight the owner. Extra value: 1 + 2 * (3 - 1) = 5, a delta of 4.
// Use times: 2 * 2 = 4. Move energy: 3 % 2 = 1 is taken off, which leaves 2 and shows as -1 over
// the knight at (1,2).
TEST_F(ValueEffectsTest, ExtraValueUseTimesAndMoveEnergyFormulas) {
    NotFloor& knight = place("Knight", 1, 2);
    knight.setExtraValue(2);
    knight.setUseTimes(3);
    NotFloor& slime = place("Slime", 0, 0);
    slime.setExtraValue(1);
    slime.setUseTimes(2);
    std::vector<int> deltas;
    record(EventEnums::DC_ExtraValue,
           [&](EventData& d) { deltas.push_back(dynamic_cast<ExtraValueChangeEvent&>(d).Delta); });

    tca(knight, "FX_TCA_ExtraValue");  // {0}+{2}*({4}-1)
    tca(knight, "FX_TCA_UseTimes");    // {0}*2
    tca(knight, "FX_TCA_MoveEnergy");  // {0}-{3}%2, the knight's recover power is 3
    bureau();
    EXPECT_EQ(slime.extraValue, 5);
    EXPECT_EQ(deltas, std::vector<int>{4});
    EXPECT_EQ(slime.UseTimes(), 4);
    EXPECT_EQ(sc().MoveEnergy(), 2);
    EXPECT_EQ(countOf(flotageTexts(), "-1@1,2"), 1);  // "Flotage_AddMoveEnergy" at the owner
}

// Power 3 is odd, so {0}/2 comes to 1.5; the next formula divides by zero and the third uses an
// unknown {7}. The final 4 is 3 + 1: the failed effects left the power alone and didn't stop the
// last one.
TEST_F(ValueEffectsTest, AFormulaThatFailsEndsItsEffectOnlyAndNamesEffectAndFormula) {
    NotFloor& knight = place("Knight", 1, 2);
    NotFloor& slime = place("Slime", 0, 0);
    slime.setPower(3);
    tca(knight, "FX_TCA_FormulaErrors");  // {0}/2, {0}/(1-1), {0}+{7}, then +1
    bureau();
    EXPECT_EQ(slime.power, 4);
    const Texts errors = logs.messages(log::Level::Error);
    for (const char* expected : {"ChangeValueEffe FX_PowerHalf: the formula \"{0}/2\"",
                                 "ChangeValueEffe FX_PowerByZero: the formula \"{0}/(1-1)\"",
                                 "ChangeValueEffe FX_PowerUnknown: the formula \"{0}+{7}\""}) {
        SCOPED_TRACE(expected);
        // Looks for the text anywhere in a line, so the rest of the message, such as the reason,
        // may vary.
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(expected) != std::string::npos;
        }));
    }
}

// Both goals start at 10. The first case gives 10 - 2 * 3 = 4, the second 10 + 4 * 2 = 18. Using
// two goals of different templates shows that each gets the full amount and it isn't shared out.
TEST_F(ValueEffectsTest, AddPowerScalesByTheOwnersUseTimes) {
    struct Case {
        const char* prefab;
        int ownerPower;
        int ownerUseTimes;
        int goalPower;  // each of the two goals, from 10
    } cases[] = {
        {"FX_TCA_AddTwoNegative", 1, 3, 4},  // 2 x 3, negated
        {"FX_TCA_AddOwnerPower", 4, 2, 18},  // the owner's power 4 x 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        NotFloor& knight = place("Knight", 1, 2);
        knight.setPower(c.ownerPower);
        knight.setUseTimes(c.ownerUseTimes);
        NotFloor& a = place("Slime", 0, 0);
        NotFloor& b = place("Rock", 2, 0);
        a.setPower(10);
        b.setPower(10);
        tca(knight, c.prefab);
        bureau();
        EXPECT_EQ(a.power, c.goalPower);
        EXPECT_EQ(b.power, c.goalPower);
        // The next case places its pieces on the same three cells, so these must be gone, and
        // settled, first.
        for (NotFloor* p : {&knight, &a, &b}) p->destroyGameObject();
        settle();
    }
}

// The middle knight goes from 1 to 3, one for each slime beside it. The rock directly above would
// make it 4 if neutral pieces counted.
TEST_F(ValueEffectsTest, AroundEnemyCountCountsEnemyNeighboursOnly) {
    NotFloor& owner = place("Knight", 2, 2);
    NotFloor& left = place("Slime", 0, 0);
    NotFloor& middle = place("Knight", 1, 0);
    NotFloor& right = place("Slime", 2, 0);
    place("Rock", 1, 1);
    for (NotFloor* p : {&left, &middle, &right}) p->setPower(1);
    tca(owner, "FX_TCA_AroundEnemies");
    bureau();
    EXPECT_EQ(middle.power, 3);  // two slimes beside it; the rock above is neutral
    EXPECT_EQ(left.power, 1);
    EXPECT_EQ(right.power, 1);
}

// Rounding goes up, not away from zero: half of 3 gives +2 (3 to 5), half of -3 gives -1 (5 to 4).
// Equal gains and losses of power therefore don't cancel out, and the knight ends one above its
// start.
TEST_F(ValueEffectsTest, RecoverPowerFollowsPowerChangesRoundedUp) {
    NotFloor& knight = place("Knight", 1, 2);  // recover power 3
    NotFloor& slime = place("Slime", 0, 0);
    slime.setPower(5);
    tca(knight, "FX_TCA_RecoverOnPower");  // half of every power change
    slime.startTask(slime.addPower(&knight, 3, false));
    settle();
    EXPECT_EQ(knight.recoverPower, 5);  // ceil(1.5)
    slime.startTask(slime.addPower(&knight, -3, false));
    settle();
    EXPECT_EQ(knight.recoverPower, 4);  // ceil(-1.5)
}

// Owner and goal share a template, so the owner's unchanged level 1 shows that the effect raises
// its goals and not the piece that carries it.
TEST_F(ValueEffectsTest, AddLevelRaisesTheLevelOfEachGoal) {
    NotFloor& owner = place("Knight", 1, 2);
    NotFloor& goal = place("Knight", 0, 0);
    std::vector<int> deltas;
    record(EventEnums::DC_LevelUp,
           [&](EventData& d) { deltas.push_back(dynamic_cast<LevelUpEvent&>(d).LevelDelta); });
    tca(owner, "FX_TCA_LevelUp");
    bureau();
    EXPECT_EQ(goal.Level(), 2);
    EXPECT_EQ(owner.Level(), 1);
    EXPECT_EQ(deltas, std::vector<int>{1});
}

// Adds 2 to each kind of global value, directly or with isNotify set. Only PutEnergy raises an
// event when notified; notified MoveEnergy neither changes nor raises one.
TEST_F(ValueEffectsTest, GlobalValuesChangeAtOnceOrThroughThePutEnergyEvent) {
    auto value = [&](GlobalValue v) {
        switch (v) {
            case GlobalValue::PutEnergy:
                return sc().PutEnergy();
            case GlobalValue::MoveEnergy:
                return sc().MoveEnergy();
            case GlobalValue::DragPutSupporterCount:
                return sc().DragPutSupporterCount();
            case GlobalValue::CopperCoin:
                return bc().CopperCoin();
            case GlobalValue::CopperReward:
                return sc().copperReward;
            case GlobalValue::PlayerHealth:
                // No counter is read for PlayerHealth, so its case can only show that no event is
                // raised.
                return 0;
        }
        return 0;
    };
    struct Case {
        GlobalValue type;
        bool isNotify;
        int change;  // of that value after adding 2
        bool event;  // PutEnergyChange raised
    } cases[] = {
        {GlobalValue::PutEnergy, false, 2, false},
        {GlobalValue::MoveEnergy, false, 2, false},
        {GlobalValue::DragPutSupporterCount, false, 2, false},
        {GlobalValue::CopperCoin, false, 2, false},
        {GlobalValue::CopperReward, false, 2, false},
        {GlobalValue::PlayerHealth, false, 0, false},
        {GlobalValue::PutEnergy, true, 2, true},
        {GlobalValue::MoveEnergy, true, 0, false},
    };
    // Recorded without a handler: the test needs only the number of entries in events, which is
    // cleared before each case.
    record(EventEnums::PutEnergyChange);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.type)) + (c.isNotify ? " notified" : ""));
        events.clear();
        ChangeGlobalValue effect;
        effect.howMany = 2;
        effect.globalValueType = c.type;
        effect.isNotify = c.isNotify;
        // The cases share one battle and earlier additions stay, so the difference is checked
        // rather than the total. PutEnergy, for one, is raised by two separate cases.
        const int before = value(c.type);
        // Runs without owner, goals or record. The effect is a local of this loop, so the task has
        // to finish in settle before the next turn.
        GameController::GC()->startTask(effect.effct({}, {}, {}));
        settle();
        EXPECT_EQ(value(c.type) - before, c.change);
        EXPECT_EQ(events.size(), c.event ? 1u : 0u);
    }
    EXPECT_TRUE(sc().IsCanDragPut());
}

// 1.5 * (2 + 1) = 4.5 is cut to 4 and 1.5 * (3 + 1) is exactly 6. The negative case tells cutting
// from rounding down: 1.5 * (-2 + 1) = -1.5 becomes -1, not -2.
TEST_F(ValueEffectsTest, AttackDamageIsScaledAndCutTowardZero) {
    NotFloor& knight = place("Knight", 1, 2);
    tca(knight, "FX_TCA_Damage");  // times 1.5 x (damage + 1)
    for (auto [damage, expected] : {std::pair{2, 4}, {3, 6}, {-2, -1}}) {
        // The test holds on to the record, since the effect writes the new damage back into it.
        auto attack = std::make_shared<AttackEvent>();
        attack->Damage = damage;
        announce(EventEnums::BeforeAttackEvent, attack);
        EXPECT_EQ(attack->Damage, expected) << damage;
    }
    // Clears earlier messages so the warning must come from the next announcement, whose plain
    // record is not an AttackEvent.
    logs.clear();
    announce(EventEnums::BeforeAttackEvent, std::make_shared<EventData>());
    EXPECT_TRUE(logs.contains(log::Level::Warning, "FX_DamagePlusHalf    EventDataisNull"));
}

}  // namespace
}  // namespace cg::test
