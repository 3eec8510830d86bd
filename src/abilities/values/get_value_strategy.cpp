/*
 * Guards the typed reads of get<T>: the produced value's stored type is compared with the kind T
 * asks for, before ValueConvert runs.
 */
#include "abilities/values/get_value_strategy.h"

#include <cstdint>

#include "platform/error.h"
#include "platform/game_object.h"

namespace cg {

CG_DEFINE_CLASS(GetValueStrategy)

void GetValueStrategy::checkKind(const Value& v, Wanted wanted) const {
    const auto& s = v.storage();
    bool ok = true;
    const char* name = "";
    switch (wanted) {
        // Strict about storage: a floating-point 2.0 is refused where a whole number is wanted,
        // and so is a truth value.
        case Wanted::Whole:
            ok = std::holds_alternative<std::int64_t>(s);
            name = "a whole number";
            break;
        case Wanted::Number:
            ok = v.isNumber();
            name = "a number";
            break;
        case Wanted::Truth:
            ok = std::holds_alternative<bool>(s);
            name = "a truth value";
            break;
        case Wanted::Text:
            ok = std::holds_alternative<std::string>(s);
            name = "a text";
            break;
        case Wanted::Object:
            // Null passes for pointer types, so a caller of get<T*> has to expect a value that
            // names no object.
            ok = v.isNull() || std::holds_alternative<Weak<Object>>(s);
            name = "an object";
            break;
        case Wanted::Other:
            return;  // the conversion itself says what is wrong
    }
    if (!ok)
        throw GameError(std::string(className()) + " on " + gameObject().name() + ": the value is not " +
                        name);
}

}  // namespace cg
