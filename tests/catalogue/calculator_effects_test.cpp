// The calculator effects in configurable abilities on calculate keys: move and put costs, the
// power change delta, the put authority, a formula that fails inside a calculator, and the task
// forms that are refused.
#include <algorithm>

#include "core/utility/directions.h"
#include "value_effects_scene.h"

namespace cg::test {
namespace {

TEST_F(ValueEffectsTest, MoveCostFormulaRoundsHalvesToEvenAndABrokenOneChangesNothing) {
    NotFloor& knight = place("Knight", 0, 0);
    tca(knight, "FX_TCA_MoveCostHalf");  // {0}/2, then the broken "{0}*"
    for (Vec2i to : {Vec2i{1, 0}, Vec2i{2, 0}, Vec2i{2, 1}, Vec2i{2, 2}}) {
        const int distance = Utility::getTwoPositionGridDistance({0, 0}, to);
        const int expected[] = {0, 0, 1, 2, 2};  // 0.5 -> 0, 1.5 -> 2, 2
        SCOPED_TRACE(distance);
        logs.clear();
        EXPECT_EQ(sc().moveEnergyCostWhenMove(knight, &floorAt(0, 0), floorAt(to.x, to.y)),
                  expected[distance]);
        EXPECT_TRUE(
            logs.contains(log::Level::Error, "SetMoveEnergyCost FX_MoveCostBroken: the formula \"{0}*\""));
    }
}

TEST_F(ValueEffectsTest, PutCostFormulaChangesTheCostOfEveryPut) {
    NotFloor& knight = place("Knight", 1, 1);
    tca(knight, "FX_TCA_PutCostPlusOne");
    NotFloor& card = this->card("Knight", 0);
    EXPECT_EQ(sc().isCardCanPutOnDestFloor(card, floorAt(0, 0)).PutEnergyCost, 2);
}

TEST_F(ValueEffectsTest, PowerChangeDeltaIsDoubledOnlyUnderItsOwnKey) {
    NotFloor& knight = place("Knight", 1, 2);
    NotFloor& slime = place("Slime", 0, 0);
    slime.setPower(5);
    // Two effects: one naming CalculatePowerChange doubles, one naming DC_Power does nothing.
    tca(knight, "FX_TCA_DoublePowerChange");
    slime.startTask(slime.addPower(&knight, 3, false));
    settle();
    EXPECT_EQ(slime.power, 11);
    slime.startTask(slime.addPower(&knight, -2, false));
    settle();
    EXPECT_EQ(slime.power, 7);
}

TEST_F(ValueEffectsTest, PutAuthorityRefusesOnlyTheFilteredOtherOne) {
    NotFloor& guard = place("Knight", 1, 1);
    tca(guard, "FX_TCA_PutAuthority");  // no enemy may be put on the guard
    struct Case {
        const char* card;
        int x, y;
        bool otherReason;
    } cases[] = {
        {"Slime", 1, 1, false},  // an enemy onto the guard
        {"Rock", 1, 1, true},    // a neutral piece onto the guard passes no filter
        {"Slime", 0, 0, true},   // the destination holds no piece
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " to " + std::to_string(c.x) + "," + std::to_string(c.y));
        NotFloor& card = this->card(c.card, 0);
        EXPECT_EQ(sc().isCardCanPutOnDestFloor(card, floorAt(c.x, c.y)).OtherReason, c.otherReason);
        card.destroyGameObject();
        settle();
    }
}

TEST_F(ValueEffectsTest, TaskFormsOfCalculatorOnlyEffectsAreRefusedAndTheRestGoesOn) {
    NotFloor& knight = place("Knight", 1, 2);
    NotFloor& slime = place("Slime", 0, 0);
    slime.setPower(1);
    tca(knight, "FX_TCA_RefusedTaskForms");  // three refused, three doing nothing, then +1
    bureau();
    EXPECT_EQ(slime.power, 2);
    const auto errors = logs.messages(log::Level::Error);
    for (const char* who : {"SetValueChangeDelta FX_DoublePowerChange", "SetAttackGoal FX_AttackGoal",
                            "MoveOrPutAuthority FX_NoPutOnMeForEnemies"}) {
        SCOPED_TRACE(who);
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(who) != std::string::npos && line.find("not implemented") != std::string::npos;
        }));
    }
}

}  // namespace
}  // namespace cg::test
