#pragma once
// One authored key/value pair: the key is fixed when the entry is made, the value may change.
#include <concepts>
#include <utility>

namespace cg {

template <typename K, typename V>
class Entry {
  public:
    // An empty entry (a default key and value), for readers that fill entries in place.
    Entry() : key_(), value() {}
    template <typename KeyArg, typename ValueArg>
    requires std::constructible_from<K, KeyArg&&> && std::constructible_from<V, ValueArg&&> Entry(
        KeyArg&& entryKey, ValueArg&& entryValue)
        : key_(std::forward<KeyArg>(entryKey)), value(std::forward<ValueArg>(entryValue)) {}

    const K& key() const { return key_; }
    // The key member, for the table of named values that reads authored entries (entry_record.h).
    static constexpr K Entry::*keyMember() { return &Entry::key_; }

    friend bool operator==(const Entry& a, const Entry& b) { return a.key_ == b.key_ && a.value == b.value; }

  private:
    K key_;

  public:
    V value;
};

}  // namespace cg
