/*
 * Sets the verdict of a put calculation when the owner is one of the two pieces involved, the one
 * being put or the one on the destination cell. The immediate form writes its answer into the
 * shared record, and the task form only fails.
 */
#include "catalogue/effects/calculators/move_or_put_authority.h"

#include "battle/events/calculate_put_energy_cost_data.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "catalogue/effects/calculators/calculator_only.h"

namespace cg {

CG_DEFINE_CLASS(MoveOrPutAuthority)

void MoveOrPutAuthority::describe(ClassBuilder<MoveOrPutAuthority>& c) {
    c.field("isPutOrMove", &MoveOrPutAuthority::isPutOrMove)
        .field("theOtherOneFilters", &MoveOrPutAuthority::theOtherOneFilters)
        .field("setTrueOrFalse", &MoveOrPutAuthority::setTrueOrFalse);
}

void MoveOrPutAuthority::effect_NotIEnumerator(Entity* belongTo, const Goals&, EventData* eventData) {
    if (!isPutOrMove) return;
    auto* record = transClass<CalculatePutEnergyCostData>(eventData);
    SceneController* sc = SceneController::SC();
    if (!record || !sc || !belongTo) return;
    Floor* dest = record->Dest.get();
    NotFloor* onDest = dest ? sc->getNotFloor(dest->gridPosition) : nullptr;
    if (!onDest) return;
    NotFloor* putWho = record->PutWho.get();
    NotFloor* other = nullptr;
    // The filters judge the piece opposite the owner: if the owner stands on the floor, that is
    // the piece being put.
    if (putWho == belongTo)
        other = onDest;
    else if (onDest == belongTo)
        other = putWho;
    if (!other) return;
    // When the filters reject the other piece, OtherReason keeps the value it already had.
    if (Filter::isLegal(theOtherOneFilters, other)) record->SuccessInfo.OtherReason = setTrueOrFalse;
}

Task MoveOrPutAuthority::effct(Weak<Entity>, Goals, Weak<EventData>) {
    return refuseTaskForm(*this);
}

}  // namespace cg
