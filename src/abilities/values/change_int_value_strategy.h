#pragma once
// ChangeIntValueStrategy: a whole number computed from another strategy's whole number: the
// source's decimal text put in place of every "{0}" of calculateString, evaluated as arithmetic
// and cut toward zero ("{0}*2+1" over 4 gives 9; "{0}/3" over -5 gives -1).
#include <string>

#include "abilities/values/get_value_strategy.h"

namespace cg {

class ChangeIntValueStrategy : public GetValueStrategy {
    CG_CLASS(ChangeIntValueStrategy, GetValueStrategy)
  public:
    Weak<GetValueStrategy> intValueSource;
    std::string calculateString = "{0}";

    // No source, a source that gives no whole number, or a formula that does not evaluate to a
    // 32-bit whole number: an error naming the formula.
    Value getValue() override;
    // The same from a given source value.
    int calculate(int sourceValue) const;

    static void describe(ClassBuilder<ChangeIntValueStrategy>& c);
};

}  // namespace cg
