/*
 * Checks how the flags of a put's answer become one result: which message wins when several
 * conditions fail, and how it reaches the player as a hint or the caller as a GameError. The tests
 * start from a record in which everything passes and clear flags from there.
 */
#include "battle/rules/put_card_success_info.h"

#include <gtest/gtest.h>

#include "battle/display/player_hinter.h"
#include "support/engine_fixture.h"

namespace cg::test {
namespace {

PutCardSuccessInfo allGood() {
    PutCardSuccessInfo info;
    info.IsDestFloorReceivePut = info.IsDestNotFloorReceivePut = info.IsCardMovable = true;
    info.IsPutEnergyEnough = info.IsMoveEnergyEnough = true;
    return info;
}

TEST(PutCardSuccessInfo, TheFirstFailingConditionGivesTheMessage) {
    struct Case {
        bool PutCardSuccessInfo::*flag;
        const char* message;
    };
    // The rows stand in order of precedence, and the loop relies on it: with rows i to the end
    // failing, row i has to give the message.
    const Case cases[] = {
        {&PutCardSuccessInfo::IsDestFloorReceivePut, "不能放置在此地板上"},
        {&PutCardSuccessInfo::IsDestNotFloorReceivePut, "不能放置在此棋子上"},
        {&PutCardSuccessInfo::IsCardMovable, "此棋子不能移动"},
        {&PutCardSuccessInfo::IsPutEnergyEnough, "放置力不够"},
        {&PutCardSuccessInfo::IsMoveEnergyEnough, "移动力不够"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        PutCardSuccessInfo info = allGood();
        // This condition and every later one fail: the earliest decides.
        for (std::size_t j = i; j < std::size(cases); ++j) info.*cases[j].flag = false;
        // The free-text reason fails in every round too, so a row passes only if its flag outranks
        // it.
        info.OtherReason = false;
        info.message = "other";
        EXPECT_FALSE(info.IsSuccess());
        EXPECT_EQ(info.Message(), cases[i].message);
    }

    PutCardSuccessInfo other = allGood();
    EXPECT_TRUE(other.IsSuccess());
    EXPECT_TRUE(static_cast<bool>(other));
    other.OtherReason = false;
    other.message = "通常不能放置在己方棋子上";
    EXPECT_FALSE(other.IsSuccess());
    EXPECT_EQ(other.Message(), "通常不能放置在己方棋子上");
}

class SuccessInfoTest : public EngineTest {
  protected:
    // Hints are collected behind a static call, so draining them before and after keeps one test's
    // hints out of another's comparison.
    SuccessInfoTest() { PlayerHinter::takeShownHints(); }
    ~SuccessInfoTest() override { PlayerHinter::takeShownHints(); }
};

TEST_F(SuccessInfoTest, AFailureIsHintedOrThrownWithItsMessage) {
    PutCardSuccessInfo refused = allGood();
    refused.IsPutEnergyEnough = false;
    refused.hintPlayerIfFail();
    // A passing record must add no hint: the comparison below expects exactly one.
    allGood().hintPlayerIfFail();
    EXPECT_EQ(PlayerHinter::takeShownHints(), std::vector<std::string>{"放置力不够"});

    try {
        refused.throwExceptionIfFail();
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "放置力不够");
    }
    EXPECT_NO_THROW(allGood().throwExceptionIfFail());
}

}  // namespace
}  // namespace cg::test
