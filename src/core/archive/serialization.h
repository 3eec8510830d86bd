#pragma once
// Lists (and maps) wrapped in a record so that the standard JSON writer and reader can carry
// them: Serialization<T> is {"target":[...]}; Serialization<K, V> is {"keys":[...],
// "values":[...]} and rebuilds its map from the pairs after reading.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/hash_map.h"
#include "platform/error.h"

namespace cg {

template <typename... Ts>
struct Serialization;

template <typename T>
struct Serialization<T> {
    std::vector<T> target;

    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
    const std::vector<T>& ToList() const { return target; }

    friend void to_json(nlohmann::json& j, const Serialization& s) {
        j = nlohmann::json{{"target", s.target}};
    }
    friend void from_json(const nlohmann::json& j, Serialization& s) { j.at("target").get_to(s.target); }
};

template <typename K, typename V>
struct Serialization<K, V> {
    std::vector<K> keys;
    std::vector<V> values;
    HashMap<K, V> target;  // not written; copied into keys and values before writing

    Serialization() = default;
    explicit Serialization(HashMap<K, V> map) : target(std::move(map)) {}
    const HashMap<K, V>& ToDictionary() const { return target; }

    friend void to_json(nlohmann::json& j, const Serialization& s) {
        std::vector<K> keyList;
        std::vector<V> valueList;
        for (const auto& entry : s.target.entries()) {
            keyList.push_back(entry.key());
            valueList.push_back(entry.value);
        }
        j = nlohmann::json{{"keys", keyList}, {"values", valueList}};
    }
    // Rebuilds the map from the first min(keys, values) pairs, in order; a repeated key is an error.
    friend void from_json(const nlohmann::json& j, Serialization& s) {
        j.at("keys").get_to(s.keys);
        j.at("values").get_to(s.values);
        s.target = HashMap<K, V>();
        std::size_t pairs = std::min(s.keys.size(), s.values.size());
        for (std::size_t i = 0; i < pairs; ++i) {
            K key = s.keys[i];
            V value = s.values[i];
            if (!s.target.tryAdd(std::move(key), std::move(value)))
                throw GameError("Serialization: repeated key in the keys list");
        }
    }
};

// The standard JSON text {"target":[...]} of a list.
template <typename T>
std::string listToJson(const std::vector<T>& list) {
    return nlohmann::json(Serialization<T>(list)).dump();
}

// The list inside a {"target":[...]} JSON text. Throws GameError when the text is not such a record.
template <typename T>
std::vector<T> jsonToList(std::string_view json) {
    try {
        return nlohmann::json::parse(json).template get<Serialization<T>>().target;
    } catch (const nlohmann::json::exception& e) {
        throw GameError(std::string("jsonToList: ") + e.what());
    }
}

// A deep copy of a list, made through its JSON text.
template <typename T>
std::vector<T> copyList(const std::vector<T>& list) {
    return jsonToList<T>(listToJson(list));
}

}  // namespace cg
