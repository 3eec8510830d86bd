#pragma once
// EstimateBelongToValue: the owner's property named `propertyName`, read as a decimal number,
// compares with `targetValue` by `estimateNumberSymbol`; the record plays no part. An owner
// without that property is the error "未找到属性 <name>".
#include <string>

#include "abilities/event_conditions/event_condition.h"
#include "core/enums/estimate_symbols.h"

namespace cg {

class EstimateBelongToValue : public EventCondition {
    CG_CLASS(EstimateBelongToValue, EventCondition)
  public:
    std::string propertyName;
    EstimateNumberSymbols estimateNumberSymbol = EstimateNumberSymbols::Bigger;
    std::string targetValue;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<EstimateBelongToValue>& c);
};

}  // namespace cg
