/*
 * Checks how a piece's list of IntroductionPart values becomes its introduction text, plain and
 * with colour tags. Literal parts give their content, variable parts are looked up by name on the
 * owning piece, and a part whose content is a loaded keyword is set in bold. The fixture loads two
 * keywords and makes one piece, whose values the tests change to steer the expected text.
 */
#include <gtest/gtest.h>

#include "core/introduction_part.h"
#include "core/registry/key_word.h"
#include "registry_fixture.h"

namespace cg::test {
namespace {

class IntroductionPartTest : public RegistryTest {
  protected:
    IntroductionPartTest() {
        write("Data/Freeze.json", R"({"class": "KeyWord", "word": "冻结", "introduction": "不能移动"})");
        // The same name is a property of TestPiece, so a variable can also be a keyword.
        write("Data/Power.json", R"({"class": "KeyWord", "word": "Power"})");
        load();
        piece = &makeObject("Piece").addBehaviour<TestPiece>();
        piece->attackValue = 3;
    }
    static IntroductionPart literal(std::string text, Color color = {}) {
        IntroductionPart p;
        p.content = std::move(text);
        p.levelUpColor = color;
        return p;
    }
    static IntroductionPart variable(std::string name, bool plus = false, Color color = {}) {
        IntroductionPart p = literal(std::move(name), color);
        p.isVariable = true;
        p.isNeedPlusChar_IfIspositiveIntVariable = plus;
        return p;
    }
    TestPiece* piece = nullptr;
};

TEST_F(IntroductionPartTest, LiteralsVariablesAndKeywordsPlainAndColoured) {
    piece->introductionParts = {literal("攻击", {1, 0, 0, 1}),
                                variable("attackValue", true, {1, 0.5f, 0, 0.2f}), literal("，"),
                                literal("冻结", {0, 0, 1, 1})};
    EXPECT_EQ(piece->RealIntroduction(), "攻击+3，<b>冻结</b>");
    // Each channel becomes two hex digits: 0.5 * 255 = 127.5 is rounded up to 128, which is 80.
    // The alpha of 0.2 does not show, and the comma gets the default colour, black.
    EXPECT_EQ(piece->RealIntroductionWithColor(),
              "<color=#FF0000>攻击</color><color=#FF8000>+3</color><color=#000000>，</color>"
              "<color=#0000FF><b>冻结</b></color>");
    // The same texts through the named properties.
    EXPECT_EQ(getProperty(*piece, "RealIntroduction").toText(), "攻击+3，<b>冻结</b>");

    std::vector<std::shared_ptr<KeyWord>> keyWords = piece->AllkeyWords();
    ASSERT_EQ(keyWords.size(), 1u);
    EXPECT_EQ(keyWords[0]->introduction, "不能移动");
}

TEST_F(IntroductionPartTest, VariableValuesAsText) {
    piece->speed = 1.5f;
    piece->facing = Directions::Left;
    struct Case {
        IntroductionPart part;
        std::string text;
    };
    // attackValue is 3 from the fixture, so Power() gives 30; speed 1.5 is above 1, so IsFast() is
    // true.
    const Case cases[] = {
        {variable("attackValue"), "3"},           // a field
        {variable("Power", true), "<b>+30</b>"},  // a property before a field; its name is a keyword
        {variable("speed", true), "1.5"},         // no plus for a number that is not whole
        {variable("IsFast", true), "True"},       // nor for a truth value
        {variable("facing"), "Left"},             // enumerations by value name
        {variable("missing"), ""},                // the owner lacks it
        {variable("冻结"), ""},                   // ... even when the name is a keyword
        {variable("numbers"), ""},                // a list is no value to show
        {literal("attackValue"), "attackValue"},  // a literal is just text
    };
    for (const Case& c : cases) EXPECT_EQ(c.part.getReal(false, piece), c.text) << c.part.content;

    // The plus is for values above zero: 0 gets none, and -2 keeps its own sign.
    piece->attackValue = 0;
    EXPECT_EQ(variable("attackValue", true).getReal(false, piece), "0");
    piece->attackValue = -2;
    EXPECT_EQ(variable("attackValue", true).getReal(false, piece), "-2");
    // Without an owner there is nothing to look the name up on, and the text is empty.
    EXPECT_EQ(variable("attackValue").getReal(false, static_cast<const TestPiece*>(nullptr)), "");
}

TEST_F(IntroductionPartTest, AVariableThatRendersItselfEnds) {
    // The variable names the very property being rendered, so each level adds one "a" and renders
    // again. Eight letters mean the nesting is cut off after eight levels, with a warning.
    piece->introductionParts = {literal("a"), variable("RealIntroduction")};
    logs.clear();
    std::string text = piece->RealIntroduction();
    EXPECT_EQ(text, "aaaaaaaa");
    EXPECT_FALSE(logs.messages(log::Level::Warning).empty());
}

}  // namespace
}  // namespace cg::test
