/*
 * Adds one amount to a counter held by the scene or battle field controller, so owner and goals
 * are ignored. isNotify chooses between a direct write and an awaited coroutine. When the
 * controller that holds the counter is missing, nothing changes.
 */
#include "catalogue/effects/values/change_global_value.h"

#include "battle/battle_field_controller.h"
#include "battle/battle_tasks.h"
#include "battle/scene_controller.h"

namespace cg {

CG_DEFINE_CLASS(ChangeGlobalValue)

void ChangeGlobalValue::describe(ClassBuilder<ChangeGlobalValue>& c) {
    c.field("howMany", &ChangeGlobalValue::howMany)
        .field("globalValueType", &ChangeGlobalValue::globalValueType)
        .field("isNotify", &ChangeGlobalValue::isNotify);
}

Task ChangeGlobalValue::effct(Weak<Entity> /*belongTo*/, Goals /*goals*/, Weak<EventData> /*eventData*/) {
    SceneController* sc = SceneController::SC();
    const int n = howMany;
    if (isNotify) {
        if (globalValueType == GlobalValue::PutEnergy && sc)
            co_await BattleTasks::startOnController(sc->addPutEnergy(n), *sc, "addPutEnergy");
        // Stands outside the if, so no type falls through to the direct writes below; put energy
        // would otherwise be added twice.
        co_return;
    }
    switch (globalValueType) {
        case GlobalValue::PutEnergy:
            // The setter takes the new total, not the change: 4 energy with howMany -1 passes 3.
            if (sc) sc->setPutEnergy(sc->PutEnergy() + n);
            break;
        case GlobalValue::MoveEnergy:
            if (sc) sc->setMoveEnergy(sc->MoveEnergy() + n);
            break;
        case GlobalValue::DragPutSupporterCount:
            if (sc) sc->setDragPutSupporterCount(sc->DragPutSupporterCount() + n);
            break;
        case GlobalValue::CopperCoin:
            // The coins belong to the battle field controller, so this case doesn't depend on sc.
            if (BattleFieldController* bc = BattleFieldController::BC())
                bc->setCopperCoin(bc->CopperCoin() + n);
            break;
        case GlobalValue::CopperReward:
            if (sc) sc->copperReward += n;
            break;
        case GlobalValue::PlayerHealth:
            break;
    }
}

}  // namespace cg
