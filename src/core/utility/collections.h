#pragma once
// Small map helpers: lookups that give the empty value for a missing key, copies, and maps built
// from authored key/value entries.
#include <map>
#include <type_traits>
#include <utility>

namespace cg::Utility {

// The value under key, or the empty value (nothing, 0) when the key is absent.
template <typename Map, typename Key>
typename Map::mapped_type getDictionaryValue(const Map& map, const Key& key) {
    auto it = map.find(key);
    if (it == map.end()) return typename Map::mapped_type{};
    return it->second;
}

// Looks up x, then y in the inner map; the empty value when either is absent.
template <typename Map, typename X, typename Y>
typename Map::mapped_type::mapped_type get2DDictionaryValue(const Map& map, const X& x, const Y& y) {
    auto it = map.find(x);
    if (it == map.end()) return typename Map::mapped_type::mapped_type{};
    return getDictionaryValue(it->second, y);
}

// A new map whose values are new lists holding the same elements.
template <typename Map>
Map copy(const Map& map) {
    return Map(map);
}

namespace detail {
template <typename E>
decltype(auto) entryKey(const E& e) {
    if constexpr (requires { e.key(); })
        return e.key();
    else
        return (e.key);
}
template <typename E>
decltype(auto) entryValue(const E& e) {
    if constexpr (requires { e.value(); })
        return e.value();
    else
        return (e.value);
}
}  // namespace detail

// A map from the entries' keys to their values; a later entry with the same key replaces an
// earlier one. An entry offers its key and value as fields or as accessors.
template <typename Entries,
          typename Entry = std::remove_cvref_t<decltype(*std::declval<const Entries&>().begin())>,
          typename Key = std::remove_cvref_t<decltype(detail::entryKey(std::declval<const Entry&>()))>,
          typename Value = std::remove_cvref_t<decltype(detail::entryValue(std::declval<const Entry&>()))>,
          typename Map = std::map<Key, Value>>
Map entryListToDic(const Entries& entries) {
    Map map;
    for (const auto& entry : entries)
        map.insert_or_assign(detail::entryKey(entry), detail::entryValue(entry));
    return map;
}

}  // namespace cg::Utility
