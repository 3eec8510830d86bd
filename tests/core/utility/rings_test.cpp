/*
 * Exercises the two ring walks around a centre cell: the diamond, whose cells are r steps away by
 * grid distance, and the square, whose cells have a larger axis offset of r. Small orders are
 * compared cell by cell to fix the sequence. Orders 1 to 6 are then checked by count, end points,
 * uniqueness and distance.
 */
#include "core/utility/rings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/log.h"

namespace cg {
namespace {

// Turns cells into offsets from the centre, keeping their order, so the expected lists hold for
// any centre.
std::vector<Vec2i> relative(const std::vector<Vec2i>& cells, Vec2i centre) {
    std::vector<Vec2i> out;
    for (Vec2i c : cells) out.push_back(c - centre);
    return out;
}

TEST(PositionsAround, OrderOneIsUpRightDownLeft) {
    EXPECT_EQ(Utility::getPositionsAround(Vec2i{2, 2}, 1),
              (std::vector<Vec2i>{{2, 3}, {3, 2}, {2, 1}, {1, 2}}));
    // Order 0 is the centre alone, not an empty ring.
    EXPECT_EQ(Utility::getPositionsAround(Vec2i{2, 2}, 0), (std::vector<Vec2i>{{2, 2}}));
    EXPECT_EQ(Utility::getPositionsAround(2, 2, 1), Utility::getPositionsAround(Vec2i{2, 2}, 1));
}

TEST(PositionsAround, OrderTwoWalksClockwiseFromTheTop) {
    const Vec2i c{5, -1};
    EXPECT_EQ(relative(Utility::getPositionsAround(c, 2), c),
              (std::vector<Vec2i>{{0, 2}, {1, 1}, {2, 0}, {1, -1}, {0, -2}, {-1, -1}, {-2, 0}, {-1, 1}}));
}

TEST(PositionsAround, EveryOrderIsTheWholeDiamondOnce) {
    const Vec2i c{1, 2};
    for (int r = 1; r <= 6; ++r) {
        const auto cells = Utility::getPositionsAround(c, r);
        // Stops the test on a wrong count, because front() and back() below need a non-empty list.
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(4 * r)) << r;
        EXPECT_EQ(cells.front(), (Vec2i{c.x, c.y + r}));
        // The walk ends one step before the top cell, so the start is not repeated.
        EXPECT_EQ(cells.back(), (Vec2i{c.x - 1, c.y + r - 1}));
        // Only 4 * r cells lie at distance r, so that many distinct cells, all at this distance,
        // must be the whole ring.
        EXPECT_EQ(std::set<Vec2i>(cells.begin(), cells.end()).size(), cells.size());
        for (Vec2i p : cells) EXPECT_EQ(std::abs(p.x - c.x) + std::abs(p.y - c.y), r);
    }
}

TEST(SquareRing, OrderOneWalksClockwiseFromTheTop) {
    const Vec2i c{3, 3};
    EXPECT_EQ(relative(Utility::getPositionsBySquareCircleOrder(c, 1), c),
              (std::vector<Vec2i>{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}));
    EXPECT_EQ(Utility::getPositionsBySquareCircleOrder(c, 0), (std::vector<Vec2i>{c}));
}

TEST(SquareRing, EveryOrderIsTheWholeSquareOnce) {
    const Vec2i c{0, 0};
    for (int r = 1; r <= 6; ++r) {
        const auto cells = Utility::getPositionsBySquareCircleOrder(c, r);
        // A square ring has 8 * r cells: for r = 2 that is 5 * 5 - 3 * 3 = 16.
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(8 * r)) << r;
        EXPECT_EQ(cells.front(), (Vec2i{0, r}));
        EXPECT_EQ(cells[static_cast<std::size_t>(r)], (Vec2i{r, r}));  // the top-right corner
        EXPECT_EQ(cells.back(), (Vec2i{-1, r}));
        EXPECT_EQ(std::set<Vec2i>(cells.begin(), cells.end()).size(), cells.size());
        // The larger of the two offsets is the ring number, so corners such as (r, r) belong to
        // ring r.
        for (Vec2i p : cells) EXPECT_EQ(std::max(std::abs(p.x), std::abs(p.y)), r);
    }
}

TEST(Rings, NegativeOrderIsEmptyAndLogged) {
    for (int r : {-1, -3}) {
        // Created anew for each order, so it holds just the two warnings of this pass, one from
        // each function.
        log::LogCapture capture;
        EXPECT_TRUE(Utility::getPositionsAround(Vec2i{0, 0}, r).empty());
        EXPECT_TRUE(Utility::getPositionsBySquareCircleOrder(Vec2i{0, 0}, r).empty());
        EXPECT_EQ(capture.messages(log::Level::Warning),
                  (std::vector<std::string>{"执行次数超过上限", "执行次数超过上限"}));
    }
}

}  // namespace
}  // namespace cg
