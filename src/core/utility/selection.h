#pragma once
// Random and weighted selection, ordering and small list operations. Every operation returns a
// new list owned by the caller and leaves its arguments untouched.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/random.h"

namespace cg::Utility {

// Up to `count` elements drawn uniformly without replacement, in draw order. Draws from a fresh
// generator made for the call, never from the battle's.
template <typename T>
std::vector<T> randomSelect(const std::vector<T>& list, int count) {
    std::vector<T> rest = list;
    std::vector<T> picked;
    Random random;
    while (static_cast<int>(picked.size()) < count && !rest.empty()) {
        const auto j = static_cast<std::size_t>(random.range(static_cast<int>(rest.size())));
        picked.push_back(std::move(rest[j]));
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(j));
    }
    return picked;
}

// Weighted draws over key -> weight pairs (a map, or a list of pairs in the order the keys were
// added), walked in iteration order. At most `count` draws, each while the total weight is > 0;
// each draw picks exactly one key, with a chance proportional to its weight. A negative weight
// counts as 0. Without `isRepeat` a picked key leaves the draw. Draws from the battle's generator.
template <std::ranges::input_range Map>
auto randomSelectByPercent(const Map& keyAndPercentDic, int count, bool isRepeat, Random& random) {
    using Pair = std::ranges::range_value_t<Map>;
    using Key = std::remove_cvref_t<decltype(std::declval<Pair>().first)>;

    std::vector<std::pair<Key, std::int64_t>> weights;
    for (const auto& [key, weight] : keyAndPercentDic)
        weights.emplace_back(key, std::max<std::int64_t>(0, static_cast<std::int64_t>(weight)));
    auto totalOf = [&weights] {
        std::int64_t total = 0;
        for (const auto& entry : weights) total += entry.second;
        if (total > std::numeric_limits<int>::max())
            throw GameError("randomSelectByPercent: the weights add up to more than the int range");
        return static_cast<int>(total);
    };

    std::vector<Key> picked;
    int total = totalOf();
    for (int draw = 0; draw < count && total > 0; ++draw) {
        const std::int64_t a = random.range(total);
        std::int64_t s = 0;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (s <= a && a < s + weights[i].second) {
                picked.push_back(weights[i].first);
                if (!isRepeat) {
                    weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(i));
                    total = totalOf();
                }
                break;
            }
            s += weights[i].second;
        }
    }
    return picked;
}

// A random permutation: n times, the j-th remaining index (j uniform over the remaining count)
// is taken and its element appended. Draws from the battle's generator.
template <typename T>
std::vector<T> getReOrderList(const std::vector<T>& list, Random& random) {
    std::vector<std::size_t> indexes(list.size());
    for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] = i;
    std::vector<T> result;
    result.reserve(list.size());
    while (!indexes.empty()) {
        const auto j = static_cast<std::size_t>(random.range(static_cast<int>(indexes.size())));
        result.push_back(list[indexes[j]]);
        indexes.erase(indexes.begin() + static_cast<std::ptrdiff_t>(j));
    }
    return result;
}

// A bubble-sorted copy by the integer key getOrder(element). Ascending (isPositive) keeps equal
// keys in input order; descending swaps equal neighbours, so each run of equal keys comes out
// reversed.
template <typename T, typename GetOrder>
std::vector<T> sortList(const std::vector<T>& list, bool isPositive, GetOrder&& getOrder) {
    std::vector<T> result = list;
    std::vector<std::int64_t> keys;
    keys.reserve(result.size());
    for (const auto& element : result) keys.push_back(static_cast<std::int64_t>(getOrder(element)));
    const std::size_t n = result.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t k = 0; k + 1 < n - i; ++k) {
            const auto a = keys[k];
            const auto b = keys[k + 1];
            if (isPositive ? b < a : b >= a) {
                std::swap(result[k], result[k + 1]);
                std::swap(keys[k], keys[k + 1]);
            }
        }
    }
    return result;
}

// The first min(count, size) elements; none for a negative count.
template <typename T>
std::vector<T> retainList(const std::vector<T>& list, int count) {
    const auto n =
        static_cast<std::size_t>(std::clamp<long long>(count, 0, static_cast<long long>(list.size())));
    return std::vector<T>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
}

// Whether an element refers to something: a pointer or handle that is set, a weak reference
// whose target still lives.
template <typename T>
bool isPresent(const T& element) {
    if constexpr (requires { element.expired(); })
        return !element.expired();
    else
        return static_cast<bool>(element);
}

// The elements that are not null, in order.
template <typename T>
std::vector<T> returnListWithoutNull(const std::vector<T>& list) {
    std::vector<T> result;
    for (const auto& element : list)
        if (isPresent(element)) result.push_back(element);
    return result;
}

// The distinct elements of array0 that also occur in array1, in array0's order.
template <typename T>
std::vector<T> GetInterSect(const std::vector<T>& array0, const std::vector<T>& array1) {
    std::vector<T> result;
    for (const auto& element : array0) {
        if (std::find(result.begin(), result.end(), element) != result.end()) continue;
        if (std::find(array1.begin(), array1.end(), element) != array1.end()) result.push_back(element);
    }
    return result;
}

// [0, 1, ..., x-1]; a negative x throws GameError("x必须大于等于0").
std::vector<int> getNumbersLessThanX(int x);

}  // namespace cg::Utility
