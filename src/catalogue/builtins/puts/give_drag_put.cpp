/*
 * Adds one to a scene-wide count while its owner is in play and removes it afterwards. The flag
 * isGivingDragPut links the two sides: the entry handler raises the count only when it is false,
 * and takeBack lowers it only when it is true. Leaving the field and destruction both end in
 * takeBack, in either order.
 */
#include "catalogue/builtins/puts/give_drag_put.h"

#include "battle/events/back_to_stage_deck_event_data.h"
#include "battle/events/dead_event.h"
#include "battle/events/enter_battle_field_event.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"

namespace cg {

CG_DEFINE_CLASS(GiveDragPut)

void GiveDragPut::describe(ClassBuilder<GiveDragPut>& c) {
    c.privateField("isGivingDragPut", &GiveDragPut::isGivingDragPut);
    c.property("IsGivingDragPut", &GiveDragPut::IsGivingDragPut);
}

void GiveDragPut::awake() {
    Ability::awake();
    listen(EventEnums::OnEnterBattleField, invokeListener());
    listen(EventEnums::OnLeaveBattleField, EventListener::bind<&GiveDragPut::cancel>(*this));
}

void GiveDragPut::beforeDestroyThis() {
    Ability::beforeDestroyThis();
    // An ability destroyed while its owner is still in play gives its share back here; after an
    // earlier cancel this does nothing.
    takeBack();
}

Task GiveDragPut::invokeAbility(EventData& data) {
    auto* enter = dynamic_cast<EnterBattleFieldEvent*>(&data);
    SceneController* sc = SceneController::SC();
    // With the flag already set, a second entry is ignored: the count goes from 0 to 1 and stays
    // at 1, so one takeBack returns it to 0.
    if (!enter || !sc || isGivingDragPut || IsThisDestroyed() || !BelongTo() ||
        enter->Who.get() != BelongTo())
        return Task{};
    sc->setDragPutSupporterCount(sc->DragPutSupporterCount() + 1);
    isGivingDragPut = true;
    return Task{};
}

Task GiveDragPut::cancel(EventData& data) {
    Entity* left = nullptr;
    // Leaving is announced with one of two event types, and each names its piece in a different
    // field.
    if (auto* dead = dynamic_cast<DeadEvent*>(&data))
        left = dead->WhoDead.get();
    else if (auto* back = dynamic_cast<BackToStageDeckEventData*>(&data))
        left = back->Who.get();
    if (left && left == BelongTo()) takeBack();
    return Task{};
}

void GiveDragPut::takeBack() {
    if (!isGivingDragPut) return;
    // The flag is cleared even without a scene controller, as there is then no count to lower.
    isGivingDragPut = false;
    if (SceneController* sc = SceneController::SC())
        sc->setDragPutSupporterCount(sc->DragPutSupporterCount() - 1);
}

}  // namespace cg
