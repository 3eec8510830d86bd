#pragma once
// LimitedDraws: the draws left of the limited entries of the creation lists, for one run (part of
// RunState). Every run-time copy of one list shares them, and they carry over from one battle of
// the run to the next; a new run starts them afresh from the authored limits.
#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "core/archive/archive.h"

namespace cg {

class LimitedDraws {
  public:
    // Every limited entry has its authored draws again.
    void clear() { left_.clear(); }

    // The draws left of entry `index` of the named list: `authored` until the run drew from it.
    int left(const std::string& list, std::size_t index, int authored) const;
    void setLeft(const std::string& list, std::size_t index, int left);

    // {"<list>": {"<entry index>": "<draws left>", ...}, ...}
    Archive collect() const;
    // Replaces the counts with a record of collect. A malformed record is a GameError naming what
    // is wrong, and the counts stay as they were.
    void restore(const Archive& record);

  private:
    std::map<std::pair<std::string, std::size_t>, int> left_;
};

}  // namespace cg
