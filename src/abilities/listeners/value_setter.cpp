/*
 * Copies a computed value into a field chosen by name, through the target's class table.
 */
#include "abilities/listeners/value_setter.h"

#include "platform/error.h"
#include "platform/game_object.h"

namespace cg {

CG_DEFINE_CLASS(ValueSetter)

void ValueSetter::describe(ClassBuilder<ValueSetter>& c) {
    c.field("getValueStrategy", &ValueSetter::getValueStrategy)
        .field("objectWillSet", &ValueSetter::objectWillSet)
        .field("fieldName", &ValueSetter::fieldName);
    c.operation("set", &ValueSetter::set);
}

void ValueSetter::set() {
    Behaviour* target = objectWillSet.get();
    GetValueStrategy* strategy = getValueStrategy.get();
    // Both references are checked before anything is written. When both are absent, the error
    // names the object.
    if (!target || !strategy)
        throw GameError("ValueSetter on " + gameObject().name() + ": " +
                        (target ? "no value strategy" : "no object to set"));
    // The strategy is asked again on each call, so the value is current.
    target->classInfo().field(fieldName).set(*target, strategy->getValue());
}

}  // namespace cg
