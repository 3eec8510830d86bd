#include "platform/object.h"

namespace cg {
namespace {
std::uint64_t nextObjectId = 1;
}

Object::Object() : id_(nextObjectId++) {
    detail::LifeSlots& slots = detail::lifeSlots();
    if (slots.free.empty()) {
        slot_ = static_cast<std::uint32_t>(slots.ids.size());
        slots.ids.push_back(id_);
    } else {
        slot_ = slots.free.back();
        slots.free.pop_back();
        slots.ids[slot_] = id_;
    }
}

Object::~Object() {
    detail::LifeSlots& slots = detail::lifeSlots();
    slots.ids[slot_] = 0;
    slots.free.push_back(slot_);
}

}  // namespace cg
