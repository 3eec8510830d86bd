#pragma once
// PersistenObjectProbabilityMap<T>: a weighted list, each entry an object and its whole-number
// weight. Draws pick an entry with a chance proportional to its weight; an entry of weight 0 is
// never drawn.
//   {"class": "PersistentTemplateProbabilityList", "minCreateCount": 1, "maxCreateCount": 3,
//    "persistentList": [{"key": {"prefab": "Slime"}, "value": 5}, {"key": {"prefab": "Bat"}, "value": 1}]}
// When the stored asset is loaded, allPercent is the sum of the weights; a sum of 0 is logged as a
// warning (the asset's name followed by "所有的概率都为0") and every draw then yields nothing.
//
// T is a reference (a template, a data asset, any stored object): a draw that yields nothing
// gives the empty reference.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/entry.h"
#include "core/lists/entry_record.h"
#include "core/lists/persistent_list.h"
#include "platform/log.h"

namespace cg {

template <typename T>
class PersistenObjectProbabilityMap : public PersistentList<Entry<T, int>> {
    static_assert(std::is_constructible_v<bool, const T&>, "the objects of a weighted list are references");

  public:
    using Base = PersistentList<Entry<T, int>>;
    using BaseClass = Base;
    static const ClassInfo& staticClass() {
        static const ClassInfo info("PersistenObjectProbabilityMap of " + kindOf<T>().name(),
                                    &Base::staticClass(), nullptr, &describeClass);
        return info;
    }
    const ClassInfo& classInfo() const override { return staticClass(); }

    // The sum of the weights when the asset was loaded.
    int AllPercent() const { return allPercent; }

    // One weighted draw: a uniform a in [0, allPercent), then the first entry, in list order, whose
    // stretch [s, s + weight) of the running sum s covers a. Nothing when allPercent <= 0 (and
    // nothing is drawn), or when no entry covers a (the weights changed since they were summed:
    // a warning whose text is a).
    T getRandomObjectOnece() { return getRandomObjectOnece(BattleRandom::get()); }
    T getRandomObjectOnece(Random& random) {
        if (allPercent <= 0) return T{};
        const int a = random.range(allPercent);
        std::int64_t s = 0;
        for (const Entry<T, int>& e : this->persistentList) {
            if (s <= a && a < s + e.value) return e.key();
            s += e.value;
        }
        log::warn("{}", a);
        return T{};
    }

    // A count drawn uniformly in [minCount, maxCount] (both included), then that many
    // independent draws (repeats allowed; a draw that yields nothing leaves an empty slot).
    // max < min is the error "最小值不能大于最大值".
    std::vector<T> getRandomObjects(int minCount, int maxCount, Random& random) {
        if (maxCount < minCount) throw GameError("最小值不能大于最大值");
        const std::int64_t span = static_cast<std::int64_t>(maxCount) - minCount + 1;
        if (span > std::numeric_limits<int>::max())
            throw GameError("创建数量的范围太大: " + std::to_string(minCount) + ".." +
                            std::to_string(maxCount));
        const int count = minCount + random.range(static_cast<int>(span));
        std::vector<T> result;
        for (int i = 0; i < count; ++i) result.push_back(getRandomObjectOnece(random));
        return result;
    }
    std::vector<T> getRandomObjects(int minCount, int maxCount) {
        return getRandomObjects(minCount, maxCount, BattleRandom::get());
    }
    // With the asset's MinCreateCount and MaxCreateCount.
    std::vector<T> getRandomObjects(Random& random) {
        return getRandomObjects(this->minCreateCount, this->maxCreateCount, random);
    }
    std::vector<T> getRandomObjects() { return getRandomObjects(BattleRandom::get()); }
    // Exactly `count` draws.
    std::vector<T> getRandomObjects(int count, Random& random) {
        return getRandomObjects(count, count, random);
    }
    std::vector<T> getRandomObjects(int count) { return getRandomObjects(count, BattleRandom::get()); }

  protected:
    void loaded() override {
        Base::loaded();
        std::int64_t sum = 0;
        for (const Entry<T, int>& e : this->persistentList) sum += e.value;
        if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min())
            throw GameError(this->prefabName + ": 概率之和超出整数范围");
        allPercent = static_cast<int>(sum);
        if (allPercent == 0) log::warn("{}所有的概率都为0", this->prefabName);
    }

  private:
    static void describeClass(ClassInfo& info) {
        ClassBuilder<PersistenObjectProbabilityMap> c(info);
        c.privateField("allPercent", &PersistenObjectProbabilityMap::allPercent)
            .check([](const PersistenObjectProbabilityMap& self, FieldReport& report) {
                // A negative weight would take a stretch from its neighbours' chances.
                for (std::size_t i = 0; i < self.persistentList.size(); ++i)
                    if (self.persistentList[i].value < 0)
                        report.fieldProblem("persistentList[" + std::to_string(i) + "].value",
                                            "a weight cannot be negative: " +
                                                std::to_string(self.persistentList[i].value));
            })
            .property("AllPercent", &PersistenObjectProbabilityMap::AllPercent);
    }

    int allPercent = 0;
};

}  // namespace cg
