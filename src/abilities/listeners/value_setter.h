#pragma once
// ValueSetter: set() writes getValueStrategy's value into the field named fieldName (of any
// access) of objectWillSet. A missing field or a value of the wrong type is an authoring error.
#include <string>

#include "abilities/values/get_value_strategy.h"
#include "platform/behaviour.h"

namespace cg {

class ValueSetter : public Behaviour {
    CG_CLASS(ValueSetter, Behaviour)
  public:
    Weak<GetValueStrategy> getValueStrategy;
    Weak<Behaviour> objectWillSet;
    std::string fieldName;

    void set();

    static void describe(ClassBuilder<ValueSetter>& c);
};

}  // namespace cg
