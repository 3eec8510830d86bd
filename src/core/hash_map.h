#pragma once
// An insertion-ordered map whose designers may author entries (`inspectorEntries`). The authored
// entries are merged into the map on first use of Get, ContainsKey, Count, Remove or Keys (a
// later authored entry replaces an earlier one with the same key); Add, AddAll and toDictionary
// do not merge. Keys keep the place of their first insertion, also when their value is replaced.
//
// Small maps are searched linearly. A map of kIndexFrom entries or more (with keys that std::hash
// supports) builds a hash index of positions once it has been searched kScansBeforeIndex times,
// and keeps it up to date; a copy or a removal drops the index. Records that are built, looked up
// a few times and written never pay for one.
#include <concepts>
#include <cstddef>
#include <functional>
#include <cassert>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/entry.h"
#include "platform/error.h"

namespace cg {

template <typename K, typename V>
class HashMap {
  public:
    using EntryType = Entry<K, V>;

    // Authored entries, merged into the map on first use and then dropped.
    mutable std::optional<std::vector<EntryType>> inspectorEntries;

    HashMap() = default;
    HashMap(const HashMap& other) : inspectorEntries(other.inspectorEntries), dic(other.dic) {}
    HashMap(HashMap&& other) noexcept
        : inspectorEntries(std::move(other.inspectorEntries)), dic(std::move(other.dic)),
          slots(std::move(other.slots)), scans(other.scans) {
        other.slots.clear();
    }
    HashMap& operator=(const HashMap& other) {
        if (this != &other) {
            inspectorEntries = other.inspectorEntries;
            dic = other.dic;
            slots.clear();
            scans = 0;
        }
        return *this;
    }
    HashMap& operator=(HashMap&& other) noexcept {
        if (this != &other) {
            inspectorEntries = std::move(other.inspectorEntries);
            dic = std::move(other.dic);
            slots = std::move(other.slots);
            scans = other.scans;
            other.slots.clear();
        }
        return *this;
    }
    ~HashMap() = default;

    // Room for n entries without reallocating.
    void reserve(std::size_t n) { dic.reserve(n); }

    // Sets or replaces; a replaced key keeps its place.
    void Add(K key, V value) {
        if (V* present = lookup(key)) {
            *present = std::move(value);
            return;
        }
        append(std::move(key), std::move(value));
    }

    // Adds a key the caller knows to be absent, without searching for it (a record built from
    // distinct names). Like Add, it does not merge the authored entries.
    void AddNew(K key, V value) {
        assert(!lookup(key) && "HashMap::AddNew: the key is present");
        append(std::move(key), std::move(value));
    }

    // Adds every pair of a map (anything iterable whose elements have .first and .second).
    template <typename Map>
    requires requires(const Map& m) {
        { m.begin()->first } -> std::convertible_to<const K&>;
        { m.begin()->second } -> std::convertible_to<const V&>;
    }
    void AddAll(const Map& needToAdd) {
        for (const auto& [key, value] : needToAdd) Add(key, value);
    }
    void AddAll(const std::vector<EntryType>& entries) {
        for (const EntryType& e : entries) Add(e.key(), e.value);
    }

    // The value under key; a missing key is a GameError (test with ContainsKey first).
    V& Get(const K& key) {
        initiate();
        if (V* v = lookup(key)) return *v;
        throw GameError("HashMap: no entry with this key");
    }
    const V& Get(const K& key) const {
        initiate();
        if (const V* v = lookup(key)) return *v;
        throw GameError("HashMap: no entry with this key");
    }

    bool ContainsKey(const K& key) const {
        initiate();
        return lookup(key) != nullptr;
    }

    int Count() const {
        initiate();
        return static_cast<int>(dic.size());
    }

    // Removes the key when present; true when it was.
    bool Remove(const K& key) {
        initiate();
        std::size_t at = position(key);
        if (at == npos) return false;
        dic.erase(dic.begin() + static_cast<std::ptrdiff_t>(at));
        slots.clear();  // positions after `at` moved; the next lookup rebuilds
        return true;
    }

    // The keys in insertion order.
    std::vector<K> Keys() const {
        initiate();
        std::vector<K> keys;
        keys.reserve(dic.size());
        for (const EntryType& e : dic) keys.push_back(e.key());
        return keys;
    }

    // Merges the authored entries into the map and drops them.
    void initiate() const {
        if (!inspectorEntries) return;
        std::vector<EntryType> authored = std::move(*inspectorEntries);
        inspectorEntries.reset();
        for (EntryType& e : authored) {
            if (V* present = lookup(e.key()))
                *present = std::move(e.value);
            else
                append(K(e.key()), std::move(e.value));
        }
    }

    // The map as it is, without merging the authored entries.
    const std::vector<EntryType>& toDictionary() const { return dic; }

    // The entries in insertion order, after merging (for iteration).
    const std::vector<EntryType>& entries() const {
        initiate();
        return dic;
    }
    std::vector<EntryType>& entries() {
        initiate();
        return dic;
    }

    // The value under key, or nullptr (after merging).
    V* find(const K& key) {
        initiate();
        return lookup(key);
    }
    const V* find(const K& key) const {
        initiate();
        return lookup(key);
    }

    // Adds key only when it is absent; false when it is present (key and value are then left as
    // they were).
    bool tryAdd(K&& key, V&& value) {
        initiate();
        if (lookup(key)) return false;
        append(std::move(key), std::move(value));
        return true;
    }

    friend bool operator==(const HashMap& a, const HashMap& b) { return a.entries() == b.entries(); }

  private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    static constexpr std::size_t kIndexFrom = 12;
    // Linear searches of a large map before it is indexed: hashing every key costs about as much.
    static constexpr std::uint32_t kScansBeforeIndex = 8;
    static constexpr bool kHashable = requires(const K& k) {
        { std::hash<K>{}(k) } -> std::convertible_to<std::size_t>;
    };

    // Mutable so that the first read of a const map can merge the authored entries.
    mutable std::vector<EntryType> dic;
    // The hash index: an open-addressed table (a power of two, at most half full) of positions in
    // dic plus one, 0 marking a free slot. Empty when there is no index. It holds no keys, so
    // building it copies no strings.
    mutable std::vector<std::uint32_t> slots;
    // Linear searches of this map while it had kIndexFrom entries or more and no index.
    mutable std::uint32_t scans = 0;

    static std::size_t hashOf(const K& key) {
        if constexpr (kHashable)
            return std::hash<K>{}(key);
        else
            return 0;
    }

    std::size_t position(const K& key) const {
        if constexpr (kHashable) {
            if (slots.empty() && dic.size() >= kIndexFrom && ++scans > kScansBeforeIndex) rebuildIndex();
            if (!slots.empty()) {
                const std::size_t mask = slots.size() - 1;
                for (std::size_t s = hashOf(key) & mask;; s = (s + 1) & mask) {
                    std::uint32_t at = slots[s];
                    if (at == 0) return npos;
                    if (dic[at - 1].key() == key) return at - 1;
                }
            }
        }
        for (std::size_t i = 0; i < dic.size(); ++i)
            if (dic[i].key() == key) return i;
        return npos;
    }

    V* lookup(const K& key) const {
        std::size_t at = position(key);
        return at == npos ? nullptr : &dic[at].value;
    }

    void append(K&& key, V&& value) const {
        dic.emplace_back(std::move(key), std::move(value));
        if (slots.empty()) return;
        if (dic.size() * 2 > slots.size())
            rebuildIndex();
        else
            placeInIndex(dic.size() - 1);
    }

    void placeInIndex(std::size_t at) const {
        const std::size_t mask = slots.size() - 1;
        std::size_t s = hashOf(dic[at].key()) & mask;
        while (slots[s] != 0) s = (s + 1) & mask;
        slots[s] = static_cast<std::uint32_t>(at + 1);
    }

    void rebuildIndex() const {
        std::size_t size = 32;
        while (size < dic.size() * 4) size *= 2;  // a quarter full, so appends rarely rebuild
        slots.assign(size, 0);
        for (std::size_t i = 0; i < dic.size(); ++i) placeInIndex(i);
    }
};

}  // namespace cg
