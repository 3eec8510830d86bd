/*
 * Examines the target of a PutCardEvent, not the card or the owner, for one configured tag.
 */
#include "abilities/event_conditions/put_event_put_on_what_tags_have.h"

#include "battle/events/put_card_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(PutEvent_PutOnWhat_TagsHave)

void PutEvent_PutOnWhat_TagsHave::describe(ClassBuilder<PutEvent_PutOnWhat_TagsHave>& c) {
    c.field("tag", &PutEvent_PutOnWhat_TagsHave::tag);
}

bool PutEvent_PutOnWhat_TagsHave::isOk(Entity*, EventData* eventData) const {
    auto* record = transClass<PutCardEvent>(eventData);
    // `on` is null both for another kind of event and for a put without a target piece, and both
    // give false.
    NotFloor* on = record ? record->PutOnWhat.get() : nullptr;
    return on && on->isTagsHave(tag);
}

}  // namespace cg
