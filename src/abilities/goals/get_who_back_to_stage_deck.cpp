/*
 * Takes Who from a BackToStageDeckEventData record, whoever the owner is; when transClass yields
 * none, nothing is added.
 */
#include "abilities/goals/get_who_back_to_stage_deck.h"

#include "battle/events/back_to_stage_deck_event_data.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetWhoBackToStageDeck)

void GetWhoBackToStageDeck::get(GridObjectList& returnData, Entity*, EventData* eventData) const {
    if (auto* record = transClass<BackToStageDeckEventData>(eventData)) add(returnData, record->Who.get());
}

}  // namespace cg
