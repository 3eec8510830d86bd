/*
 * Judges one candidate by reading a property by name through the class registry and comparing it
 * with the text in targetValue. The type of the stored value picks the comparison, so the same
 * authored text can serve strings, truth values, enumerations and numbers.
 */
#include "abilities/conditions/common_condition.h"

#include "abilities/named_value_text.h"
#include "battle/not_floor.h"
#include "core/utility/estimates.h"
#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(CommonCondition)

void CommonCondition::describe(ClassBuilder<CommonCondition>& c) {
    c.field("goalObjectTypeEnum", &CommonCondition::goalObjectTypeEnum)
        .field("propertyName", &CommonCondition::propertyName)
        .field("estimateNumberSymbol", &CommonCondition::estimateNumberSymbol)
        .field("estimateStringSymbol", &CommonCondition::estimateStringSymbol)
        .field("estimateEnumSymbol", &CommonCondition::estimateEnumSymbol)
        .field("targetValue", &CommonCondition::targetValue)
        .field("operatorName", &CommonCondition::operatorName);
}

const ClassInfo& CommonCondition::typesEnumClass(TypesEnum type) {
    switch (type) {
        case TypesEnum::NotFloor:
            return NotFloor::staticClass();
    }
    throw GameError("TypesEnum " + std::to_string(static_cast<int>(type)) + " 没有对应的类");
}

bool CommonCondition::isLegal(const Object* estimateGoal) const {
    if (!estimateGoal) return false;
    const ClassInfo* goalClass = classOfObject(estimateGoal);
    // The class must be exactly the named one: the descriptors are compared by address, so an
    // object of a derived class fails. A missing property also gives false, not an error.
    if (goalClass != &typesEnumClass(goalObjectTypeEnum)) return false;
    const PropertyInfo* property = goalClass->findProperty(propertyName);
    if (!property) return false;

    const Value value = property->get(*estimateGoal);
    const Kind* kind = property->kind();
    const auto& stored = value.storage();
    if (const auto* text = std::get_if<std::string>(&stored))
        return Utility::estimateString(*text, estimateStringSymbol, targetValue);
    if (const auto* truth = std::get_if<bool>(&stored)) return (*truth ? "True" : "False") == targetValue;
    // Enumerations are handled before plain numbers so that they compare by name. For a value 3,
    // the first entry with number 3 decides, even when its name does not match; if no entry has
    // that number, the text "3" is compared.
    if (kind && kind->category() == KindCategory::Enum) {
        const auto number = value.toInt();
        for (const EnumValueName& entry : kind->enumValues())
            if (entry.value == number) return entry.name == targetValue;
        return std::to_string(number) == targetValue;
    }
    // targetValue is parsed just on this path, so it need not be a number for the other types.
    if (value.isNumber())
        return Utility::estimateNumber(numberAsDecimal(value, kind), estimateNumberSymbol,
                                       parseDecimal(targetValue, prefabName + " targetValue"));
    throw GameError("只能是枚举、布尔、字符串和数字");
}

}  // namespace cg
