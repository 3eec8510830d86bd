#pragma once
// GetBelongToFieldValue: the current value of a field (of any access) of the entity this strategy
// belongs to: the first entity found walking up from the strategy's own scene object, so a
// strategy on an ability's object reads the ability's owner.
#include <string>

#include "abilities/values/get_value_strategy.h"

namespace cg {

class GetBelongToFieldValue : public GetValueStrategy {
    CG_CLASS(GetBelongToFieldValue, GetValueStrategy)
  public:
    std::string fieldName;

    // No entity above, or a field name it does not have: an error.
    Value getValue() override;

    static void describe(ClassBuilder<GetBelongToFieldValue>& c);
};

}  // namespace cg
