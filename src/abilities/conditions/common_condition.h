#pragma once
// CommonCondition: a candidate of the named class whose property named `propertyName` compares
// with `targetValue`: texts by `estimateStringSymbol`, numbers by `estimateNumberSymbol`,
// enumeration values and truth values by their name ("True", "False") equal to the target. A
// property of any other type is the error "只能是枚举、布尔、字符串和数字".
#include <string>

#include "abilities/conditions/condition.h"
#include "core/enums/estimate_symbols.h"
#include "core/enums/types_enum.h"

namespace cg {

class CommonCondition : public Condition {
    CG_CLASS(CommonCondition, Condition)
  public:
    TypesEnum goalObjectTypeEnum = TypesEnum::NotFloor;
    std::string propertyName;
    EstimateNumberSymbols estimateNumberSymbol = EstimateNumberSymbols::Bigger;
    EstimateStringSymbols estimateStringSymbol = EstimateStringSymbols::Equal;
    EstimateEnumSymbols estimateEnumSymbol = EstimateEnumSymbols::Equal;
    std::string targetValue;
    // Authored, read by nothing.
    std::string operatorName;

    bool isLegal(const Object* estimateGoal) const override;

    // The class a TypesEnum value names (CommonConstants.TypesEnumTypeDic).
    static const ClassInfo& typesEnumClass(TypesEnum type);

    static void describe(ClassBuilder<CommonCondition>& c);
};

}  // namespace cg
