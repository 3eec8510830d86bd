#pragma once
// Entry<K, V> as an authored record: {"key": ..., "value": ...}, each written as its kind is.
#include "core/entry.h"
#include "platform/field_kind.h"

namespace cg {

template <typename K, typename V>
requires(HasFieldKind<K>&& HasFieldKind<V>) struct RecordDescription<Entry<K, V>> {
    static void describe(RecordBuilder<Entry<K, V>>& r) {
        r.name("Entry").field("key", Entry<K, V>::keyMember()).field("value", &Entry<K, V>::value);
    }
};

}  // namespace cg
