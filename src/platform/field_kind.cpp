/*
 * Turns JSON content into field values and refuses, by throwing, whatever has the wrong shape,
 * name or range. FieldInfo::readFromContent is the entry for one field: it hands the JSON to the
 * field's kind, whose read function calls the detail readers here, then applies the field's range.
 * Records recurse, since readRecord calls readFromContent again for each key. References to scene
 * objects are checked for shape at once but assigned in a callback given to the reader. The
 * readers go on after a call to expected() as if the test had held, so they depend on it not
 * returning.
 */
#include "platform/field_kind.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/behaviour.h"
#include "platform/class_registry.h"
#include "platform/game_object.h"

namespace cg {

std::string_view categoryName(KindCategory category) {
    switch (category) {
        case KindCategory::Number:
            return "number";
        case KindCategory::Bool:
            return "bool";
        case KindCategory::Text:
            return "text";
        case KindCategory::Enum:
            return "enum";
        case KindCategory::Record:
            return "record";
        case KindCategory::List:
            return "list";
        case KindCategory::Asset:
            return "asset";
        case KindCategory::Template:
            return "template";
        case KindCategory::ObjectRef:
            return "object-ref";
        case KindCategory::Callbacks:
            return "callbacks";
        case KindCategory::Custom:
            return "custom";
    }
    // Reached when a number cast to KindCategory matches none of the cases.
    return "?";
}

namespace detail {
using content_json::expected;

std::int64_t readInteger(const Json& j, std::int64_t min, std::int64_t max) {
    std::int64_t v = 0;
    // The JSON library counts unsigned numbers as integers too, so they are excluded here and
    // compared with max as unsigned below, before narrowing to a signed type.
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        v = j.get<std::int64_t>();
    } else if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max)) expected("a whole number up to " + std::to_string(max), j);
        v = static_cast<std::int64_t>(u);
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        // A float that is whole passes: 3.0 gives 3, while 3.5 is refused. NaN differs even from
        // itself, so the negated equality refuses it as well.
        if (!(std::trunc(d) == d) || d < static_cast<double>(min) || d > static_cast<double>(max))
            expected("a whole number", j);
        v = static_cast<std::int64_t>(d);
    } else {
        expected("a whole number", j);
    }
    // The signed branch has had no range test yet: -1 for an unsigned field (min 0) is stopped
    // here.
    if (v < min || v > max)
        expected("a whole number from " + std::to_string(min) + " to " + std::to_string(max), j);
    return v;
}

// Whole numbers are accepted too, so 5 in a float field reads as 5.0.
double readNumber(const Json& j) {
    if (!j.is_number()) expected("a number", j);
    return j.get<double>();
}

bool readBool(const Json& j) {
    if (!j.is_boolean()) expected("true or false", j);
    return j.get<bool>();
}

std::string readText(const Json& j) {
    if (!j.is_string()) expected("a text", j);
    return j.get<std::string>();
}

namespace {
std::string knownNames(std::span<const EnumValueName> values) {
    std::string out;
    for (const auto& v : values) {
        if (!out.empty()) out += ", ";
        out += v.name;
    }
    return out;
}
}  // namespace

// A text is matched against the value names and nothing else, so the number 1 may stand for a
// value but the text "1" may not. A number has to be in the table, and 1.0 is refused because it
// is not an integer in JSON.
std::int64_t readEnum(const Json& j, std::span<const EnumValueName> values, std::string_view typeName) {
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        for (const auto& v : values)
            if (v.name == text) return v.value;
        throw GameError("unknown value \"" + text + "\" of " + std::string(typeName) +
                        " (known: " + knownNames(values) + ")");
    }
    if (j.is_number_integer()) {
        std::int64_t n = j.get<std::int64_t>();
        for (const auto& v : values)
            if (v.value == n) return n;
        throw GameError("no value numbered " + std::to_string(n) + " in " + std::string(typeName));
    }
    expected("a value name of " + std::string(typeName), j);
}

std::int64_t enumFromValue(const Value& x, std::span<const EnumValueName> values, std::string_view typeName) {
    if (auto text = std::get_if<std::string>(&x.storage())) {
        for (const auto& v : values)
            if (v.name == *text) return v.value;
        throw GameError("unknown value \"" + *text + "\" of " + std::string(typeName));
    }
    std::int64_t n = x.toInt();
    for (const auto& v : values)
        if (v.value == n) return n;
    throw GameError("no value numbered " + std::to_string(n) + " in " + std::string(typeName));
}

// The loop follows the keys of the JSON, not the declared fields, so a field that content leaves
// out keeps the value it had. A key that matches no field is an error, which catches misspellings.
void readRecord(void* record, const RecordInfo& info, const Json& j, ContentReader& reader) {
    if (!j.is_object()) expected("an object (" + std::string(info.name()) + ")", j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        reader.within(key, [&] {
            const FieldInfo* f = info.findField(key);
            if (!f) throw GameError(std::string(info.name()) + " has no field \"" + key + "\"");
            f->readFromContent(record, it.value(), reader);
        });
    }
    // Runs after the loop so that a check can compare several fields whatever order the keys came
    // in.
    info.runChecks(record, reader);
}

// Expects `to` to be a plain copy of `from` already, as FieldKind<R>::copy makes it. Just the
// fields holding references are copied again, this time with the map, so that those pointing into
// the cloned tree move to the clone.
void copyRecordReferences(void* to, const void* from, const RecordInfo& info, const CloneMap* map) {
    for (const FieldInfo& f : info.fields())
        if (f.kind().hasReferences()) f.kind().copy(f.address(to), f.address(from), map);
}

// The get and set of lists, Vec3, colours and described records end here; because it is declared
// noreturn, their get functions need no return value.
void noSingleValue(const std::string& kindName) {
    throw GameError("a " + kindName + " has no single value");
}

void readObjectReference(const Json& j, ContentReader& reader, const ClassInfo* wanted,
                         std::function<void(Object*)> assign, std::function<void()> clear) {
    if (j.is_null()) {
        clear();
        return;
    }
    const char* shape = "{\"ref\": path} or null";
    if (!j.is_object()) expected(shape, j);
    const Json* path = content_json::member(j, "ref");
    const Json* className = content_json::member(j, "class");
    // The exact member count refuses stray keys: {"ref": "A", "clas": "B"} has two members but no
    // "class", so one was expected.
    if (!path || j.size() != (className ? 2u : 1u)) expected(shape, j);
    if (!path->is_string()) expected("a path in \"ref\"", *path);
    const ClassInfo* named = nullptr;
    if (className) {
        if (!className->is_string()) expected("a class name in \"class\"", *className);
        const std::string& n = className->get_ref<const std::string&>();
        named = reader.classes().find(n);
        if (!named) throw GameError("unknown class \"" + n + "\"");
        if (!wanted) throw GameError("\"class\" is only for references to behaviours");
        // The caller casts the found object to its own type without a check, so the named class
        // must derive from the wanted one.
        if (!named->isA(*wanted)) throw GameError("class " + n + " is not a " + std::string(wanted->name()));
    }
    std::string where = path->get<std::string>();
    // The callback owns its copies of the path and of `assign`, and so does not depend on the JSON
    // or on this call's locals.
    reader.deferReference(where, [assign = std::move(assign), wanted, named, where](GameObject& target) {
        if (!wanted) {
            assign(&target);
            return;
        }
        const ClassInfo& want = named ? *named : *wanted;
        // With several matching behaviours the first in the object's order wins; naming a "class"
        // narrows the choice.
        for (const auto& b : target.behaviours())
            if (b->classInfo().isA(want)) {
                assign(b.get());
                return;
            }
        throw GameError("the object at \"" + where + "\" has no " + std::string(want.name()));
    });
}

namespace {
// Accepts `least` to N numbers and leaves the missing ones at zero, so [1, 2] read as a Vec3 gets
// z = 0.
template <std::size_t N>
std::array<double, N> readNumbers(const Json& j, std::size_t least, const char* what) {
    if (!j.is_array() || j.size() < least || j.size() > N) expected(what, j);
    std::array<double, N> out{};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) expected(what, j);
        out[i] = j[i].get<double>();
    }
    return out;
}
}  // namespace

Vec2i readVec2i(const Json& j) {
    const char* what = "a cell [x, y] of whole numbers";
    if (!j.is_array() || j.size() != 2) expected(what, j);
    Vec2i v;
    // Limiting the range to 32 bits first keeps the cast to int from changing the number.
    v.x = static_cast<int>(readInteger(j[0], INT32_MIN, INT32_MAX));
    v.y = static_cast<int>(readInteger(j[1], INT32_MIN, INT32_MAX));
    return v;
}

Vec2 readVec2(const Json& j) {
    auto n = readNumbers<2>(j, 2, "a vector [x, y]");
    return {static_cast<float>(n[0]), static_cast<float>(n[1])};
}

Vec3 readVec3(const Json& j) {
    auto n = readNumbers<3>(j, 2, "a vector [x, y] or [x, y, z]");
    return {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2])};
}

Color readColor(const Json& j) {
    const char* what = "a colour [r, g, b], [r, g, b, a] or \"#RRGGBB[AA]\"";
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') expected(what, j);
        float channel[4] = {0, 0, 0, 1};
        // Each step takes two hex digits after the '#'. "#FF8000" runs with i = 0, 2, 4 and gives
        // 255, 128 and 0, so 1, about 0.5 and 0; alpha stays 1 unless a fourth pair follows.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            int value = 0;
            for (std::size_t k = 1 + i; k < 3 + i; ++k) {
                char c = s[k];
                int digit = c >= '0' && c <= '9'   ? c - '0'
                            : c >= 'a' && c <= 'f' ? c - 'a' + 10
                            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                   : -1;
                if (digit < 0) expected(what, j);
                value = value * 16 + digit;
            }
            channel[i / 2] = static_cast<float>(value) / 255.0f;
        }
        return {channel[0], channel[1], channel[2], channel[3]};
    }
    auto n = readNumbers<4>(j, 3, what);
    // readNumbers leaves a missing alpha at 0, which would be transparent, so the array's size
    // decides and three numbers give an opaque colour.
    return {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
            j.size() == 4 ? static_cast<float>(n[3]) : 1.0f};
}

}  // namespace detail

void FieldInfo::readFromContent(void* owner, const Json& json, ContentReader& reader) const {
    void* member = address(owner);
    kind_->read(member, json, reader);
    if (!range_) return;
    // The range is tested on the value as stored, after conversion to the member's type, so the
    // member has already changed when the error is thrown. Kinds whose get throws, such as lists,
    // cannot carry a range.
    const Value value = kind_->get(member);
    if (!value.isNumber()) return;
    const double number = value.toDouble();
    // NaN is outside every range.
    if (!(number >= range_->min && number <= range_->max))
        throw GameError(fmt::format("{} is out of range: it may be {} to {}", number, range_->min, range_->max));
}

}  // namespace cg
