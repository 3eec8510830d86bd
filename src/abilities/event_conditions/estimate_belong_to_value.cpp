/*
 * Looks up a property on the owner by name at run time, turns it and the authored target text into
 * decimals and compares the two; unusable input raises an error instead of giving false.
 */
#include "abilities/event_conditions/estimate_belong_to_value.h"

#include "abilities/named_value_text.h"
#include "core/utility/estimates.h"
#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(EstimateBelongToValue)

void EstimateBelongToValue::describe(ClassBuilder<EstimateBelongToValue>& c) {
    c.field("propertyName", &EstimateBelongToValue::propertyName)
        .field("estimateNumberSymbol", &EstimateBelongToValue::estimateNumberSymbol)
        .field("targetValue", &EstimateBelongToValue::targetValue);
}

bool EstimateBelongToValue::isOk(Entity* belongTo, EventData*) const {
    const PropertyInfo* property = belongTo ? belongTo->classInfo().findProperty(propertyName) : nullptr;
    // A null owner ends here as well, with the same error as an unknown property name.
    if (!property) throw GameError("未找到属性 " + propertyName);
    const Value value = property->get(*belongTo);
    double number = 0;
    // Numbers are converted according to the property's kind, text is parsed, and a value of
    // another type is an error: a property holding the text "5" is compared as 5.
    if (value.isNumber())
        number = numberAsDecimal(value, property->kind());
    else if (const auto* text = std::get_if<std::string>(&value.storage()))
        number = parseDecimal(*text, propertyName);
    else
        throw GameError(propertyName + " 不是数字");
    // The target is parsed on each call, so a changed targetValue counts from the next question
    // on.
    return Utility::estimateNumber(number, estimateNumberSymbol, parseDecimal(targetValue, nameForLog()));
}

}  // namespace cg
