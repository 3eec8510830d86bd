#pragma once
// An Archive as a named field (an entity's AbilityVariables, say). The base archive stores it as it
// is; clones copy it; content writes it as a JSON object whose values are texts, numbers, truth
// values, nested objects and lists:
//
//   "AbilityVariables": {"charge": "2", "mode": {"side": "Left"}}
//
// The kind has the category Custom and is recognised by its type().
#include "core/archive/archive.h"
#include "platform/field_kind.h"

namespace cg {

namespace detail {
void readArchive(Archive& archive, const Json& j);
}  // namespace detail

template <>
struct FieldKind<Archive> {
    static constexpr KindCategory category = KindCategory::Custom;
    static std::string name() { return "Archive"; }
    static Value get(const Archive&) { detail::noSingleValue(name()); }
    static void set(Archive&, const Value&) { detail::noSingleValue(name()); }
    static void read(Archive& v, const Json& j, ContentReader&) { detail::readArchive(v, j); }
};

}  // namespace cg
