#pragma once
// PersistentEntryList<K, V>: a data asset of authored key/value entries, read as a map.
//   {"class": "PersistentAnyObjectStringMap",
//    "persistentList": [{"key": {"prefab": "Knight"}, "value": "骑士"}, {"key": {"asset": "Heal2"}, "value":
//    "治疗"}]}
#include "core/entry.h"
#include "core/hash_map.h"
#include "core/lists/entry_record.h"
#include "core/lists/persistent_list.h"

namespace cg {

template <typename K, typename V>
class PersistentEntryList : public PersistentList<Entry<K, V>> {
  public:
    using Base = PersistentList<Entry<K, V>>;
    using BaseClass = Base;
    static const ClassInfo& staticClass() {
        static const ClassInfo info(
            "PersistentEntryList of " + kindOf<K>().name() + " to " + kindOf<V>().name(),
            &Base::staticClass(), nullptr);
        return info;
    }
    const ClassInfo& classInfo() const override { return staticClass(); }

    // A new map filled from the entries in list order; a later entry with the same key replaces an
    // earlier one (and keeps the earlier one's place).
    HashMap<K, V> Dic() const {
        HashMap<K, V> map;
        map.AddAll(this->persistentList);
        return map;
    }
};

}  // namespace cg
