/*
 * Builds the field paths that problems carry from the reader's stack of segments, and implements
 * the JSON helpers that field kinds read through. Problems go to a list the reader only refers to,
 * while the helpers report a wrong shape by throwing a GameError, which ContentReader::within
 * turns into a problem.
 */
#include "platform/content_reader.h"

#include <nlohmann/json.hpp>

#include "platform/error.h"

namespace cg {

std::string ContentReader::fieldPath() const {
    std::string path;
    for (const std::string& s : segments_) {
        // An index joins without a dot: "Attack", "targets", "[2]" gives "Attack.targets[2]".
        if (!path.empty() && !s.starts_with('[')) path += '.';
        path += s;
    }
    return path;
}

void ContentReader::problem(std::string message) {
    problems_.emplace_back(file_, fieldPath(), std::move(message));
}

// Takes the saved path, since the segments of the original field have been popped by the time
// deferred work runs.
void ContentReader::problemAt(const Place& at, std::string message) {
    problems_.emplace_back(file_, at.field, std::move(message));
}

std::string indexedSegment(std::string_view name, std::size_t index) {
    std::string s(name);
    s += '[';
    s += std::to_string(index);
    s += ']';
    return s;
}

namespace content_json {

bool isNull(const Json& j) {
    return j.is_null();
}
bool isArray(const Json& j) {
    return j.is_array();
}
bool isObject(const Json& j) {
    return j.is_object();
}
std::size_t size(const Json& j) {
    // A number or text counts as 0 here; the library's own size() gives 1 for them.
    return j.is_array() || j.is_object() ? j.size() : 0;
}
const Json& at(const Json& array, std::size_t index) {
    return array.at(index);
}

const Json* member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void forEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& fn) {
    if (!object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) fn(it.key(), it.value());
}

std::string describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return j.get<bool>() ? "true" : "false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "the number " + j.dump();
        case Json::value_t::string:
            return "the text " + j.dump();
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unreadable value";
    }
}

void expected(std::string_view what, const Json& found) {
    throw GameError("expected " + std::string(what) + ", got " + describe(found));
}

std::optional<std::string> referenceName(const Json& j, std::string_view key) {
    if (j.is_null()) return std::nullopt;
    std::string shape = "{\"" + std::string(key) + "\": name} or null";
    // Exactly one member is allowed, so an extra key beside the right one is an error too.
    // expected() does not return, so `name` is not null after the next check.
    if (!j.is_object() || j.size() != 1) expected(shape, j);
    const Json* name = member(j, key);
    if (!name) expected(shape, j);
    if (!name->is_string() || name->get_ref<const std::string&>().empty())
        expected("a name in \"" + std::string(key) + "\"", *name);
    return name->get<std::string>();
}

}  // namespace content_json
}  // namespace cg
