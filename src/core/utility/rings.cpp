/*
 * Builds a ring of cells by walking a table of legs, each a step plus a test for the cell where it
 * ends. Both shapes hand their legs, their last cell and a cell limit to walkRing, which does the
 * walking. The last cell must lie on the path, since reaching it is the normal way to stop.
 */
#include "core/utility/rings.h"

#include <array>

#include "platform/log.h"

namespace cg::Utility {
namespace {

struct Leg {
    Vec2i step;
    bool (*done)(Vec2i p, Vec2i c, int r);  // whether this leg ends at p
};

// Walks from (cx, cy+r) along the legs in turn, adding every cell, and stops after `last`. The
// walk gives up after `limit` cells; a negative order reaches the limit at once.
template <std::size_t N>
std::vector<Vec2i> walkRing(Vec2i c, int r, Vec2i last, long long limit, const std::array<Leg, N>& legs) {
    std::vector<Vec2i> cells;
    // At order 0 all legs but the final one count as done at the centre, so the walk would drift
    // away and never meet last.
    if (r == 0) {
        cells.push_back(c);
        return cells;
    }
    Vec2i p{c.x, c.y + r};
    std::size_t leg = 0;
    for (long long count = 0;; ++count) {
        // Tested before a cell is added, so a negative order returns an empty list: order -1 gives
        // the diamond a limit of 4 * -1 + 4 = 0.
        if (count >= limit) {
            log::warn("执行次数超过上限");
            return cells;
        }
        cells.push_back(p);
        if (p == last) return cells;
        while (leg + 1 < N && legs[leg].done(p, c, r)) ++leg;
        // The leg is chosen before stepping, so a corner is added once and left along the next
        // side.
        p = p + legs[leg].step;
    }
}

}  // namespace

std::vector<Vec2i> getPositionsAround(Vec2i centerPosition, int circleOrder) {
    static constexpr std::array<Leg, 4> legs = {{
        {{1, -1}, [](Vec2i p, Vec2i c, int r) { return p.x == c.x + r; }},
        {{-1, -1}, [](Vec2i p, Vec2i c, int r) { return p.y == c.y - r; }},
        {{-1, 1}, [](Vec2i p, Vec2i c, int r) { return p.x == c.x - r; }},
        {{1, 1}, [](Vec2i, Vec2i, int) { return false; }},
    }};
    const int r = circleOrder;
    const Vec2i c = centerPosition;
    // A ring of order r has 4r cells, so the limit leaves four to spare; 4LL keeps the product
    // from overflowing int.
    return walkRing(c, r, Vec2i{c.x - 1, c.y + r - 1}, 4LL * r + 4, legs);
}

std::vector<Vec2i> getPositionsAround(int x, int y, int circleOrder) {
    return getPositionsAround(Vec2i{x, y}, circleOrder);
}

std::vector<Vec2i> getPositionsBySquareCircleOrder(Vec2i centerPosition, int circleOrder) {
    // The walk starts in the middle of the top edge, which therefore needs two legs, the first and
    // the fifth. Order 1 around (0, 0) runs (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1),
    // (-1, 0), (-1, 1).
    static constexpr std::array<Leg, 5> legs = {{
        {{1, 0}, [](Vec2i p, Vec2i c, int r) { return p.x == c.x + r; }},
        {{0, -1}, [](Vec2i p, Vec2i c, int r) { return p.y == c.y - r; }},
        {{-1, 0}, [](Vec2i p, Vec2i c, int r) { return p.x == c.x - r; }},
        {{0, 1}, [](Vec2i p, Vec2i c, int r) { return p.y == c.y + r; }},
        {{1, 0}, [](Vec2i, Vec2i, int) { return false; }},
    }};
    const int r = circleOrder;
    const Vec2i c = centerPosition;
    return walkRing(c, r, Vec2i{c.x - 1, c.y + r}, 8LL * r + 4, legs);
}

}  // namespace cg::Utility
