#pragma once
// GetObjectFieldValue: the current value of a public field of a stored object: a data asset, or
// the first component of a template's root that has the field.
#include <string>

#include "abilities/values/get_value_strategy.h"
#include "platform/any_object_ref.h"

namespace cg {

class GetObjectFieldValue : public GetValueStrategy {
    CG_CLASS(GetObjectFieldValue, GetValueStrategy)
  public:
    AnyObjectRef obj;
    std::string fieldName;

    // No object, an object without that public field, or an image or sound: an error.
    Value getValue() override;

    static void describe(ClassBuilder<GetObjectFieldValue>& c);
};

}  // namespace cg
