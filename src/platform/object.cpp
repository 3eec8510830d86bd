#include "platform/object.h"

#include <algorithm>
#include <vector>

namespace cg {
namespace {
std::uint64_t nextObjectId = 1;

// The slots in use or free; like the table of ids they are never freed.
struct Slots {
    std::size_t count = 0;     // slots handed out so far
    std::size_t capacity = 0;  // of detail::liveIds
    std::vector<std::uint32_t> free;
};
Slots& slots() {
    static Slots* s = new Slots;
    return *s;
}
}  // namespace

Object::Object() : id_(nextObjectId++) {
    Slots& s = slots();
    if (!s.free.empty()) {
        slot_ = s.free.back();
        s.free.pop_back();
    } else {
        if (s.count == s.capacity) {
            std::size_t grown = std::max<std::size_t>(1024, s.capacity * 2);
            auto* ids = new std::uint64_t[grown]();
            if (detail::liveIds) std::copy(detail::liveIds, detail::liveIds + s.count, ids);
            delete[] detail::liveIds;
            detail::liveIds = ids;
            s.capacity = grown;
        }
        slot_ = static_cast<std::uint32_t>(s.count++);
    }
    detail::liveIds[slot_] = id_;
}

Object::~Object() {
    detail::liveIds[slot_] = 0;
    slots().free.push_back(slot_);
}

}  // namespace cg
