#pragma once
// GridTable: a table of weak references over the cells of a grid; any cell outside it reads as
// nothing, and a destroyed object reads as nothing too.
#include <vector>

#include "platform/error.h"
#include "platform/object.h"
#include "platform/vec.h"

namespace cg {

template <typename T>
class GridTable {
  public:
    GridTable() = default;
    GridTable(int width, int height)
        : width_(width < 0 ? 0 : width),
          height_(height < 0 ? 0 : height),
          cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    T* get(int x, int y) const { return contains(x, y) ? cells_[index(x, y)].get() : nullptr; }
    T* get(Vec2i cell) const { return get(cell.x, cell.y); }
    // Writing outside the table is a failure of the caller.
    void set(int x, int y, T* value) {
        if (!contains(x, y))
            throw GameError("the cell (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") is outside the grid");
        cells_[index(x, y)] = Weak<T>(value);
    }

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<Weak<T>> cells_;
};

}  // namespace cg
