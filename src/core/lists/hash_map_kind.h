#pragma once
// HashMap<K, V> as a field kind. Content writes the authored entries, which the map merges on
// first use (hash_map.h):
//   "costs": {"inspectorEntries": [{"key": "a", "value": 1}, {"key": "b", "value": 2}]}
// or, shorter, the list alone: "costs": [{"key": "a", "value": 1}]. A copy (a clone of a tree or
// of a data asset) keeps both the map and the entries not merged yet. Maps are not single values
// and the base archive does not save them.
#include <string>
#include <vector>

#include "core/hash_map.h"
#include "core/lists/entry_record.h"
#include "platform/field_kind.h"

namespace cg {

namespace detail {
// The list of entries in `j` (the list itself, or the "inspectorEntries" member of an object), or
// nullptr for null; anything else is an error.
const Json* hashMapEntries(const Json& j);
}  // namespace detail

template <typename K, typename V>
requires(HasFieldKind<K>&& HasFieldKind<V>) struct FieldKind<HashMap<K, V>> {
    using Map = HashMap<K, V>;
    using Entries = std::vector<Entry<K, V>>;
    static constexpr KindCategory category = KindCategory::Custom;
    static std::string name() { return "HashMap of " + kindOf<K>().name() + " to " + kindOf<V>().name(); }
    static bool hasReferences() { return kindOf<K>().hasReferences() || kindOf<V>().hasReferences(); }
    static Value get(const Map&) { detail::noSingleValue(name()); }
    static void set(Map&, const Value&) { detail::noSingleValue(name()); }
    static void read(Map& v, const Json& j, ContentReader& r) {
        v = Map();
        const Json* list = detail::hashMapEntries(j);
        if (!list) return;
        // Read in place: references inside the entries resolve to their final addresses.
        v.inspectorEntries.emplace();
        r.within("inspectorEntries", [&] { FieldKind<Entries>::read(*v.inspectorEntries, *list, r); });
    }
    static void copy(Map& to, const Map& from, const CloneMap* map) {
        if (!hasReferences()) {
            to = from;
            return;
        }
        Map out;
        if (from.inspectorEntries) {
            out.inspectorEntries.emplace();
            kindOf<Entries>().copy(&*out.inspectorEntries, &*from.inspectorEntries, map);
        }
        for (const Entry<K, V>& e : from.toDictionary()) {
            Entry<K, V> c;
            kindOf<Entry<K, V>>().copy(&c, &e, map);
            out.Add(c.key(), std::move(c.value));
        }
        to = std::move(out);
    }
};

}  // namespace cg
