/*
 * Exercises the conversion of vectors to directions, turns and angles, stepping over the grid,
 * distances, integer checks and the constant direction tables. Failures are checked in two ways:
 * errorOf gives the message to compare, while EXPECT_THROW asks only for a GameError. The tests
 * keep no shared state.
 */
#include "core/utility/directions.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/common_constants_data.h"
#include "platform/error.h"
#include "support/error_text.h"

namespace cg {
namespace {

using D = Directions;

using test::errorOf;

TEST(VectorToDirection, UnitCellVectors) {
    EXPECT_EQ(Utility::vectorToDirection(Vec2i{0, 1}), D::Up);
    EXPECT_EQ(Utility::vectorToDirection(Vec2i{1, 0}), D::Right);
    EXPECT_EQ(Utility::vectorToDirection(Vec2i{0, -1}), D::Down);
    EXPECT_EQ(Utility::vectorToDirection(Vec2i{-1, 0}), D::Left);
    // The integer overload takes unit steps only, so the zero vector, a diagonal and a straight
    // vector of length 2 are all rejected with the same message.
    for (Vec2i bad : {Vec2i{0, 0}, Vec2i{1, 1}, Vec2i{0, 2}, Vec2i{-2, 0}})
        EXPECT_EQ(errorOf([&] { Utility::vectorToDirection(bad); }), "只能是 (1,0)(0,1)(-1,0)(0,-1)")
            << bad.x << "," << bad.y;
}

TEST(VectorToDirection, FloatsNeedExactlyOneZero) {
    // With floats the length does not matter, only the axis and the sign: 0.5 is Up and -7 is
    // Down.
    EXPECT_EQ(Utility::vectorToDirection(0.f, 0.5f), D::Up);
    EXPECT_EQ(Utility::vectorToDirection(3.f, 0.f), D::Right);
    EXPECT_EQ(Utility::vectorToDirection(Vec2{0.f, -7.f}), D::Down);
    EXPECT_EQ(Utility::vectorToDirection(-0.1f, 0.f), D::Left);
    // Both components zero and neither zero break the same rule, so they share one message.
    EXPECT_EQ(errorOf([] { Utility::vectorToDirection(0.f, 0.f); }), "必须有且仅有一个为0");
    EXPECT_EQ(errorOf([] { Utility::vectorToDirection(1.f, 1.f); }), "必须有且仅有一个为0");
}

TEST(DirectionTurns, FollowTheClockwiseList) {
    struct Case {
        D d, inverse, right, left;
        float angle;
    };
    // A right turn takes the next entry of Up, Right, Down, Left and a left turn the previous one,
    // wrapping at the ends: right of Left is Up. Angles run the other way round, counter-clockwise
    // from Right at 0, so Up is 90 and Down 270.
    for (const Case& c :
         {Case{D::Up, D::Down, D::Right, D::Left, 90}, Case{D::Right, D::Left, D::Down, D::Up, 0},
          Case{D::Down, D::Up, D::Left, D::Right, 270}, Case{D::Left, D::Right, D::Up, D::Down, 180}}) {
        SCOPED_TRACE(static_cast<int>(c.d));
        EXPECT_EQ(Utility::getInverseDirection(c.d), c.inverse);
        EXPECT_EQ(Utility::RightDirection(c.d), c.right);
        EXPECT_EQ(Utility::LeftDirection(c.d), c.left);
        // The left neighbour comes first in the pair.
        EXPECT_EQ(Utility::LeftAndRightDirection(c.d), (std::vector<D>{c.left, c.right}));
        EXPECT_EQ(Utility::getAngleFromDirection(c.d), c.angle);
    }
}

TEST(DirectionTurns, ValueOutsideTheEnumeration) {
    const auto bad = static_cast<D>(7);
    EXPECT_THROW(Utility::RightDirection(bad), GameError);
    EXPECT_THROW(Utility::LeftDirection(bad), GameError);
    EXPECT_THROW(Utility::getInverseDirection(bad), GameError);
    // Unlike the turns, these two do not throw: the angle comes out as 180, the same as for Left,
    // and the point stays where it was even with a distance of 4.
    EXPECT_EQ(Utility::getAngleFromDirection(bad), 180);
    EXPECT_EQ(Utility::getDirectionPointToVector(Vec2i{2, 3}, bad, 4), (Vec2i{2, 3}));
}

TEST(DirectionPoint, StepsWithoutBounds) {
    EXPECT_EQ(Utility::getDirectionPointToVector(Vec2i{2, 3}, D::Up), (Vec2i{2, 4}));
    EXPECT_EQ(Utility::getDirectionPointToVector(Vec2i{2, 3}, D::Right, 2), (Vec2i{4, 3}));
    // Results may go negative, as no map limits are applied.
    EXPECT_EQ(Utility::getDirectionPointToVector(Vec2i{0, 0}, D::Down, 3), (Vec2i{0, -3}));
    EXPECT_EQ(Utility::getDirectionPointToVector(0, 0, D::Left), (Vec2i{-1, 0}));
}

TEST(Distances, GridAndMoveTime) {
    // Grid distance adds both axes: |1 - 4| + |5 - 1| = 7.
    EXPECT_EQ(Utility::getTwoPositionGridDistance({1, 5}, {4, 1}), 7);
    EXPECT_EQ(Utility::getTwoPositionGridDistance({3, 3}, {3, 3}), 0);
    // Move time uses the straight line instead: (3, 4) is 5 long, times 0.5 gives 2.5.
    EXPECT_FLOAT_EQ(Utility::getMoveTimeBetweenTwoPosition({0, 0}, {3, 4}, 0.5f), 2.5f);
}

TEST(IsInteger, FractionsAndInfinities) {
    EXPECT_TRUE(Utility::isInteger(3.f));
    EXPECT_TRUE(Utility::isInteger(-2.f));
    EXPECT_FALSE(Utility::isInteger(0.5f));
    // Infinity and NaN have no fractional part to find, yet must not count as integers.
    EXPECT_FALSE(Utility::isInteger(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(Utility::isInteger(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(Utility::isIntVector2({1.f, -4.f}));
    EXPECT_FALSE(Utility::isIntVector2({1.f, 4.25f}));
}

TEST(CommonConstantsData, DirectionListsAndWords) {
    EXPECT_EQ(CommonConstantsData::DIRECTIONS, (std::array<D, 4>{D::Up, D::Right, D::Down, D::Left}));
    EXPECT_EQ(CommonConstantsData::directionChinese(D::Up), "上");
    EXPECT_EQ(CommonConstantsData::directionChinese(D::Right), "右");
    EXPECT_EQ(CommonConstantsData::directionChinese(D::Down), "下");
    EXPECT_EQ(CommonConstantsData::directionChinese(D::Left), "左");
}

}  // namespace
}  // namespace cg
