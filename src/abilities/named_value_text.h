#pragma once
// Named values of objects as predicates compare them: the class an object declares, and numbers
// turned to text and read back as decimal numbers, the way authored target values are written.
#include <string>
#include <string_view>

#include "platform/class_info.h"
#include "platform/kind.h"
#include "platform/value.h"

namespace cg {

// The class table of a behaviour, data asset or event record; nullptr for any other object.
const ClassInfo* classOfObject(const Object* object);

// A numeric value in its shortest text (a float as a float), read back as a decimal number.
double numberAsDecimal(const Value& value, const Kind* kind);

// An authored number text ("3", " -2.5 "); anything else is an authoring error naming `context`.
double parseDecimal(std::string_view text, std::string_view context);

}  // namespace cg
