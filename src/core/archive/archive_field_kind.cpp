/*
 * Turns a content JSON object into an Archive. readArchive handles an object and valueOf a single
 * value, and they call each other for nested objects, so the record takes the shape of the JSON.
 */
#include "core/archive/archive_field_kind.h"

#include <nlohmann/json.hpp>

namespace cg::detail {
namespace {

ArchiveValue valueOf(const Json& j) {
    switch (j.type()) {
        case Json::value_t::string:
            return ArchiveValue(j.get<std::string>());
        case Json::value_t::boolean:
            return ArchiveValue(j.get<bool>());
        case Json::value_t::number_integer:
            return ArchiveValue(j.get<std::int64_t>());
        // The JSON library stores non-negative integers as unsigned, so ordinary positive numbers
        // arrive here. Above INT64_MAX the cast would change the value, so those are refused.
        case Json::value_t::number_unsigned:
            if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
                content_json::expected("a number that fits in 64 bits", j);
            return ArchiveValue(static_cast<std::int64_t>(j.get<std::uint64_t>()));
        case Json::value_t::number_float:
            return ArchiveValue(j.get<double>());
        case Json::value_t::object: {
            Archive nested;
            readArchive(nested, j);
            return ArchiveValue(std::move(nested));
        }
        case Json::value_t::array: {
            ArchiveValue::Sequence sequence;
            sequence.reserve(j.size());
            for (const Json& element : j) sequence.push_back(valueOf(element));
            return ArchiveValue(std::move(sequence));
        }
        // A null inside an object or list ends here as an error.
        default:
            content_json::expected("a text, number, truth value, object or list", j);
    }
}

}  // namespace

void readArchive(Archive& archive, const Json& j) {
    // Emptied first, so earlier entries never mix with the new ones; a null for the whole field
    // leaves it empty.
    archive = Archive();
    if (j.is_null()) return;
    if (!j.is_object()) content_json::expected("an object (Archive)", j);
    for (auto it = j.begin(); it != j.end(); ++it) archive.Add(it.key(), valueOf(it.value()));
}

}  // namespace cg::detail
