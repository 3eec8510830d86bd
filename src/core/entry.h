#pragma once
// One authored key/value pair: the key is fixed when the entry is made, the value may change.
#include <utility>

namespace cg {

template <typename K, typename V>
class Entry {
  public:
    Entry(K entryKey, V entryValue) : key_(std::move(entryKey)), value(std::move(entryValue)) {}

    const K& key() const { return key_; }

    friend bool operator==(const Entry& a, const Entry& b) { return a.key_ == b.key_ && a.value == b.value; }

  private:
    K key_;

  public:
    V value;
};

}  // namespace cg
