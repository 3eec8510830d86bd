/*
 * Exposes three texts of an authored comparison as content fields; no comparison is made here.
 */
#include "abilities/values/object_estimater.h"

namespace cg {

CG_DEFINE_CLASS(ObjectEstimater)

void ObjectEstimater::describe(ClassBuilder<ObjectEstimater>& c) {
    c.field("propertyName", &ObjectEstimater::propertyName)
        .field("estimateSymbol", &ObjectEstimater::estimateSymbol)
        .field("targetValue", &ObjectEstimater::targetValue);
}

}  // namespace cg
