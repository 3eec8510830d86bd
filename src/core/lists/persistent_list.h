#pragma once
// PersistentList<T>: a data asset holding an authored list and how many things to create from it
// (a count between minCreateCount and maxCreateCount, read by whoever draws from the list).
//   {"class": "PersistentIntList", "persistentList": [1, 2, 3], "minCreateCount": 1, "maxCreateCount": 2}
// When the stored asset is loaded, empty entries (null references) are dropped from the list.
//
// The concrete kinds (list_kinds.h) are the classes content names; PersistentList<T> itself is an
// abstract class of the table of named values, named "PersistentList of <element kind>".
#include <optional>
#include <string>
#include <vector>

#include "core/battle_random.h"
#include "core/registry/data_asset.h"
#include "platform/class_info.h"
#include "platform/field_kind.h"
#include "core/authored_limits.h"

namespace cg {

namespace detail {
// Whether a list element names nothing: a reference (anything that tests as a truth value) that
// is not set. Numbers and records are never empty.
template <typename T>
bool isEmptyListElement(const T& element) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return false;
    else if constexpr (std::is_constructible_v<bool, const T&>)
        return !static_cast<bool>(element);
    else
        return false;
}
}  // namespace detail

template <typename T>
class PersistentList : public DataAsset {
  public:
    using BaseClass = DataAsset;
    using Element = T;
    static const ClassInfo& staticClass() {
        static const ClassInfo info("PersistentList of " + kindOf<T>().name(), &DataAsset::staticClass(),
                                    nullptr, &describeClass);
        return info;
    }
    const ClassInfo& classInfo() const override { return staticClass(); }

    std::vector<T> persistentList;
    int minCreateCount = 1;
    int maxCreateCount = 1;

    const std::vector<T>& List() const { return persistentList; }
    int Count() const { return static_cast<int>(persistentList.size()); }
    int MinCreateCount() const { return minCreateCount; }
    void setMinCreateCount(int value) { minCreateCount = value; }
    int MaxCreateCount() const { return maxCreateCount; }
    void setMaxCreateCount(int value) { maxCreateCount = value; }

    // Index access; an index outside the list is an error.
    const T& operator[](int index) const {
        if (index < 0 || index >= Count())
            throw GameError("index " + std::to_string(index) + " is outside the list " + prefabName + " of " +
                            std::to_string(Count()));
        return persistentList[static_cast<std::size_t>(index)];
    }
    auto begin() const { return persistentList.begin(); }
    auto end() const { return persistentList.end(); }

    // One element drawn uniformly (index uniform in [0, Count)) with the battle's generator, or
    // with `random`; nothing for an empty list (and nothing is drawn then).
    std::optional<T> getRandomResultOnece() { return getRandomResultOnece(BattleRandom::get()); }
    virtual std::optional<T> getRandomResultOnece(Random& random) {
        if (persistentList.empty()) return std::nullopt;
        return persistentList[static_cast<std::size_t>(random.range(Count()))];
    }

  protected:
    void loaded() override {
        DataAsset::loaded();
        std::erase_if(persistentList, [](const T& e) { return detail::isEmptyListElement(e); });
    }

  private:
    static void describeClass(ClassInfo& info) {
        ClassBuilder<PersistentList> c(info);
        c.field("persistentList", &PersistentList::persistentList)
            .field("minCreateCount", &PersistentList::minCreateCount)
            .range(0, authored::kMaxAmount)
            .field("maxCreateCount", &PersistentList::maxCreateCount)
            .range(0, authored::kMaxAmount)
            .check(minNotAboveMax("minCreateCount", &PersistentList::minCreateCount, "maxCreateCount",
                                  &PersistentList::maxCreateCount))
            .property("Count", &PersistentList::Count)
            .property("MinCreateCount", &PersistentList::MinCreateCount, &PersistentList::setMinCreateCount)
            .property("MaxCreateCount", &PersistentList::MaxCreateCount, &PersistentList::setMaxCreateCount);
    }
};

}  // namespace cg
