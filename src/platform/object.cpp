#include "platform/object.h"

namespace cg {
namespace {
std::uint64_t nextObjectId = 1;
}

Object::Object() : id_(nextObjectId++), token_(std::make_shared<const char>('\0')) {}

Object::~Object() = default;

}  // namespace cg
