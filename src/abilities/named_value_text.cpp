/*
 * Finds an object's class table and brings numbers into a form that compares cleanly with authored
 * decimal text. numberAsDecimal prints a value and reads it back through parseDecimal, so both
 * sides of a comparison are parsed alike.
 */
#include "abilities/named_value_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <typeinfo>

#include "events/event_data.h"
#include "platform/asset.h"
#include "platform/behaviour.h"
#include "platform/error.h"

namespace cg {

const ClassInfo* classOfObject(const Object* object) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(object)) return &behaviour->classInfo();
    if (const auto* asset = dynamic_cast<const Asset*>(object)) return &asset->classInfo();
    if (const auto* record = dynamic_cast<const EventData*>(object)) return &record->classInfo();
    return nullptr;
}

double numberAsDecimal(const Value& value, const Kind* kind) {
    // Whole numbers skip the text step; beyond 2^53 the double may round them.
    if (const auto* whole = std::get_if<std::int64_t>(&value.storage())) return static_cast<double>(*whole);
    const double d = value.toDouble();
    // A float 0.1 widened to double is 0.10000000149..., but printed as a float it is "0.1" and
    // reads back equal to an authored 0.1.
    const std::string text = kind && kind->type() == typeid(float) ? fmt::format("{}", static_cast<float>(d))
                                                                   : fmt::format("{}", d);
    return parseDecimal(text, "number");
}

double parseDecimal(std::string_view text, std::string_view context) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars does not accept a leading plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // Refuses trailing characters such as "3x", and also "inf" and "nan", which from_chars itself
    // would accept.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(result))
        throw GameError(std::string(context) + ": \"" + std::string(text) + "\" 不是数字");
    return result;
}

}  // namespace cg
