/*
 * Compares the owner with one of the two pieces in a NatureDownPassEvent, chosen by a flag.
 */
#include "abilities/event_conditions/is_belong_to_nature_down_pass.h"

#include "battle/events/nature_down_events.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(IsBelongToNatureDownPass)

void IsBelongToNatureDownPass::describe(ClassBuilder<IsBelongToNatureDownPass>& c) {
    c.field("isPassOrBePassed", &IsBelongToNatureDownPass::isPassOrBePassed);
}

bool IsBelongToNatureDownPass::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<NatureDownPassEvent>(eventData);
    // The flag picks Who when set and PassWho when clear, which is the default; the other piece is
    // not looked at.
    return record && isSameObject(isPassOrBePassed ? record->Who : record->PassWho, belongTo);
}

}  // namespace cg
