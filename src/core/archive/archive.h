#pragma once
// The record every saved thing is made of: string keys in insertion order, each with a text, a
// number or truth value, a nested Archive or a sequence of values. It is written as a compact
// text of the game's own format (close to JSON, but with no escapes, no white space, bare
// scalars and capitalised truth values) and read back from it:
//
//   {"gameObjectName":"Floor","activeSelf":True,"gridPosition":{"m_X":"2","m_Y":"0"},"Abilities":[]}
//
// After a write and a read every scalar is a text; the typed reads (`get`) convert it.
// Every failure is a GameError with the message of archive_messages.h.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/archive/archive_value.h"
#include "core/archive/value_type.h"
#include "core/hash_map.h"
#include "platform/vec.h"

namespace cg {

class Archive : public HashMap<std::string, ArchiveValue> {
  public:
    // --- writing ---------------------------------------------------------------------------
    // The record's text ("{}" when it has no keys).
    std::string toJson() const;
    // Appends the record's text to out.
    void appendJson(std::string& out) const;
    // The text of one value.
    static std::string valueToJson(const ArchiveValue& value);

    // --- reading ---------------------------------------------------------------------------
    // A new record read from a text.
    static Archive jsonToArchive(std::string_view json);
    // Reads a text and adds its entries to this record (a key already present is an error). On an
    // error the entries read before it stay.
    void addByJson(std::string_view json);
    // The value of one value text (which must hold exactly one value).
    static ArchiveValue valueJsonToObject(std::string_view json);
    // The prefix of json that is its first value.
    static std::string_view discernValueJson(std::string_view json);

    // --- typed reads -------------------------------------------------------------------------
    // The value under key converted to type, or nothing when the key is absent.
    std::optional<ArchiveValue> get(const std::string& key, const ValueType& type) const;
    // The value under key converted to T: std::string, Archive, ArchiveValue, int, bool, float,
    // double, Vec2i (a nested record with "m_X" and "m_Y"), or std::vector of these.
    template <typename T>
    std::optional<T> get(const std::string& key) const {
        const ArchiveValue* obj = find(key);
        if (!obj) return std::nullopt;
        return transformToWhatYouWant<T>(*obj);
    }

    // The conversion used by get.
    static ArchiveValue transformToWhatYouWant(const ArchiveValue& obj, const ValueType& type);
    template <typename T>
    static T transformToWhatYouWant(const ArchiveValue& obj);

    // --- maps --------------------------------------------------------------------------------
    // A new record with every entry of a string-keyed map, in the map's order.
    template <typename Map>
    static Archive dicToArchive(const Map& dic) {
        Archive archive;
        for (const auto& [key, value] : dic) archive.Add(std::string(key), ArchiveValue(value));
        return archive;
    }
    // A new string-keyed map with every entry read by get of T.
    template <typename T>
    static HashMap<std::string, T> archiveToDic(const Archive& archive) {
        HashMap<std::string, T> dic;
        for (const auto& entry : archive.entries())
            dic.Add(entry.key(), transformToWhatYouWant<T>(entry.value));
        return dic;
    }

    // The scalar conversions behind the typed reads.
    static std::string readText(const ArchiveValue& obj);
    static int readInt(const ArchiveValue& obj);
    static bool readBool(const ArchiveValue& obj);
    static float readFloat(const ArchiveValue& obj);
    static double readDouble(const ArchiveValue& obj);
    static const Archive& readArchive(const ArchiveValue& obj);
    static const ArchiveValue::Sequence& readSequence(const ArchiveValue& obj, const std::string& typeName);
    static Vec2i readVec2i(const ArchiveValue& obj);
};

namespace archive_detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
inline constexpr bool kAlwaysFalse = false;
}  // namespace archive_detail

template <typename T>
T Archive::transformToWhatYouWant(const ArchiveValue& obj) {
    if constexpr (std::same_as<T, ArchiveValue>) {
        return obj;
    } else if constexpr (std::same_as<T, std::string>) {
        return readText(obj);
    } else if constexpr (std::same_as<T, Archive>) {
        return readArchive(obj);
    } else if constexpr (std::same_as<T, int>) {
        return readInt(obj);
    } else if constexpr (std::same_as<T, bool>) {
        return readBool(obj);
    } else if constexpr (std::same_as<T, float>) {
        return readFloat(obj);
    } else if constexpr (std::same_as<T, double>) {
        return readDouble(obj);
    } else if constexpr (std::same_as<T, Vec2i>) {
        return readVec2i(obj);
    } else if constexpr (archive_detail::IsVector<T>::value) {
        const ArchiveValue::Sequence& sequence = readSequence(obj, "List");
        T list;
        list.reserve(sequence.size());
        for (const ArchiveValue& element : sequence)
            list.push_back(transformToWhatYouWant<typename T::value_type>(element));
        return list;
    } else {
        static_assert(archive_detail::kAlwaysFalse<T>, "an archive value cannot be read as this type");
    }
}

}  // namespace cg
