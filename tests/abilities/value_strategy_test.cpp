// Value strategies: field reads, the integer formula with truncation toward zero, level-up values.
#include "abilities/values/change_int_value_strategy.h"
#include "abilities/values/get_belong_to_field_value.h"
#include "abilities/values/get_object_field_value.h"
#include "abilities/values/level_up_strategy.h"
#include "ability_scene.h"
#include "core/resource_loader.h"
#include "support/error_text.h"

namespace cg::test {
namespace {

// One evaluation: source stands in for each {0} of the formula, and expected is the int left after
// the cut.
struct FormulaCase {
    const char* formula;
    int source;
    int expected;
};

class ValueStrategyTest : public AbilitySceneTest {
  protected:
    void SetUp() override { startBattle("Stage_Empty"); }
};

TEST_F(ValueStrategyTest, ChangeIntValueEvaluatesAndCutsTowardZero) {
    // Negative sources tell the cut from rounding down: -7/2 is -3.5 and gives -3, not -4. In the
    // last case a plain cut of the binary value would give 0, so the expected 1 depends on the
    // decimal text.
    const FormulaCase cases[] = {
        {"{0}*2+1", 4, 9},
        {"{0}", 4, 4},
        {"{0}/3", 5, 1},
        {"{0}/3", -5, -1},
        {"{0}/2", 7, 3},
        {"{0}/2", -7, -3},
        {"({0}+{0})*{0}", 3, 18},
        {"2-{0}", -5, 7},
        {"{0}/100000", 1, 0},
        // 0.9999999999999998 in binary; its decimal text reads 1.
        {"{0}*(1-0.9)*10", 1, 1},
    };
    // One strategy serves all cases, so a new calculateString must take effect on the next
    // calculate.
    ChangeIntValueStrategy strategy;
    for (const FormulaCase& c : cases) {
        strategy.calculateString = c.formula;
        EXPECT_EQ(strategy.calculate(c.source), c.expected) << c.formula << " over " << c.source;
    }
}

TEST_F(ValueStrategyTest, AFormulaThatGivesNoWholeNumberIsAnErrorNamingIt) {
    ChangeIntValueStrategy strategy;
    // In turn: an incomplete expression, a division by zero, an unknown name, and 2 * 3000000000 =
    // 6000000000, which is beyond a 32-bit int.
    for (const char* formula : {"{0}*", "{0}/0", "abc+{0}", "{0}*3000000000"}) {
        strategy.calculateString = formula;
        std::string error = errorOf([&] { strategy.calculate(2); });
        EXPECT_NE(error.find(formula), std::string::npos) << error;
    }
}

TEST_F(ValueStrategyTest, BelongToFieldReadsTheOwnerFromAnAbilitysObject) {
    NotFloor& knight = place("Knight", 0, 0);
    knight.setExtraValue(4);
    // Both strategies sit on the ability's object and are never handed the knight; the owner is
    // found from there.
    GameObject& abilityObject = grant(knight, "Probe").gameObject();
    auto& field = abilityObject.addBehaviour<GetBelongToFieldValue>();
    field.fieldName = "extraValue";  // a private field of NotFloor
    auto& twicePlusOne = abilityObject.addBehaviour<ChangeIntValueStrategy>();
    twicePlusOne.intValueSource = &field;
    twicePlusOne.calculateString = "{0}*2+1";

    EXPECT_EQ(field.get<int>(), 4);
    EXPECT_EQ(twicePlusOne.get<int>(), 9);
    // The source is read again on each get, so no refresh is needed: -5 * 2 + 1 = -9.
    knight.setExtraValue(-5);
    EXPECT_EQ(twicePlusOne.get<int>(), -9);

    field.fieldName = "noSuchField";
    EXPECT_NE(errorOf([&] { field.get<int>(); }).find("noSuchField"), std::string::npos);
    field.fieldName = "isMoveable";
    EXPECT_NE(errorOf([&] { field.get<int>(); }), "(no error)");  // a truth value is not an int
    EXPECT_TRUE(field.get<bool>());
}

TEST_F(ValueStrategyTest, ObjectFieldReadsPublicFieldsOfStoredObjects) {
    GameObject& holder = makeObject("Holder");
    auto& field = holder.addBehaviour<GetObjectFieldValue>();
    field.obj = AnyObjectRef(ResourceLoader::getDataAsset("Estimater_Power3"));
    field.fieldName = "targetValue";
    EXPECT_EQ(field.get<std::string>(), "3");
    // The stored value is text, and even "3" is not converted to an int.
    EXPECT_NE(errorOf([&] { field.get<int>(); }), "(no error)");

    // The object is a template that was never placed; its field is read without creating a piece.
    field.obj = AnyObjectRef(ResourceLoader::getPrefabNoWarning("Knight_Lv2"));
    field.fieldName = "level";
    EXPECT_EQ(field.get<int>(), 2);
    // GetBelongToFieldValue reads private fields, as the test above does with extraValue, whereas
    // this strategy refuses them.
    field.fieldName = "power";  // private to NotFloor
    EXPECT_NE(errorOf([&] { field.get<int>(); }).find("power"), std::string::npos);

    // An empty reference raises an error instead of yielding 0.
    field.obj = AnyObjectRef();
    EXPECT_NE(errorOf([&] { field.get<int>(); }), "(no error)");
}

TEST_F(ValueStrategyTest, LevelUpAddsPerLevelAboveTheFirst) {
    NotFloor& knight = place("Knight_Lv2", 0, 0);
    ASSERT_EQ(knight.Level(), 2);
    // The values are read before any change, so the checks measure only what the strategy adds.
    int extra = knight.ExtraValue();
    int recover = knight.RecoverPower();
    LevelUpStrategy_NotFloor strategy;
    // Level 2 is one above the first, so 3 is added once: 3 * (2 - 1) = 3. With changeWhatField
    // untouched, the extra value is what grows.
    strategy.setValueByLevel(knight, 3);
    EXPECT_EQ(knight.ExtraValue(), extra + 3);
    strategy.changeWhatField = LevelUpStrategy_NotFloor::ChangeWhat::RecoverPower;
    strategy.setValueByLevel(knight, 3);
    EXPECT_EQ(knight.RecoverPower(), recover + 3);
}

}  // namespace
}  // namespace cg::test
