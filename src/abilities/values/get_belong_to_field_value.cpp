/*
 * Reads a field by name from the entity that owns this strategy, looked up anew at each call.
 * Private fields are accepted, unlike in GetObjectFieldValue.
 */
#include "abilities/values/get_belong_to_field_value.h"

#include "core/entity.h"
#include "core/entity_attachment.h"
#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(GetBelongToFieldValue)

void GetBelongToFieldValue::describe(ClassBuilder<GetBelongToFieldValue>& c) {
    c.field("fieldName", &GetBelongToFieldValue::fieldName);
}

Value GetBelongToFieldValue::getValue() {
    Entity* owner = EntityAttachment::findBelongTo(&gameObject());
    if (!owner) throw GameError("GetBelongToFieldValue on " + gameObject().name() + ": no entity above it");
    return owner->classInfo().field(fieldName).get(*owner);
}

}  // namespace cg
