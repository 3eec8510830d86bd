/*
 * Compares the PutCardType of a PutCardEvent with one configured value, whoever owns the ability;
 * any record that does not cast gives false.
 */
#include "abilities/event_conditions/select_whitch_put_type.h"

#include "battle/events/put_card_event.h"

namespace cg {

CG_DEFINE_CLASS(SelectWhitchPutType)

void SelectWhitchPutType::describe(ClassBuilder<SelectWhitchPutType>& c) {
    c.field("putCardTypeCondition", &SelectWhitchPutType::putCardTypeCondition);
}

bool SelectWhitchPutType::isOk(Entity*, EventData* eventData) const {
    auto* record = transClass<PutCardEvent>(eventData);
    return record && record->PutCardType == putCardTypeCondition;
}

}  // namespace cg
