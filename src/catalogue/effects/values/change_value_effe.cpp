#include "catalogue/effects/values/change_value_effe.h"

#include "battle/battle_tasks.h"
#include "battle/display/flotage.h"
#include "battle/events/data_change_event.h"
#include "battle/events/extra_value_change_event.h"
#include "battle/scene_controller.h"
#include "catalogue/effects/effect_support.h"

namespace cg {

CG_DEFINE_CLASS(ChangeValueEffe)

void ChangeValueEffe::describe(ClassBuilder<ChangeValueEffe>& c) {
    c.field("changeWhat", &ChangeValueEffe::changeWhat)
        .field("formulateString", &ChangeValueEffe::formulateString);
}

ChangeValueEffe::OwnerNumbers ChangeValueEffe::ownerNumbers(Entity* owner) {
    NotFloor* piece = dynamic_cast<NotFloor*>(owner);
    if (!piece) return {};
    return {true, piece->power, piece->extraValue, piece->recoverPower, piece->UseTimes()};
}

int ChangeValueEffe::valueFor(const OwnerNumbers& owner, int current) const {
    if (!owner.isPiece) return EffectFormula::whole(formulateString, {static_cast<double>(current)}, *this);
    return EffectFormula::whole(
        formulateString,
        {static_cast<double>(current), static_cast<double>(owner.power),
         static_cast<double>(owner.extraValue), static_cast<double>(owner.recoverPower),
         static_cast<double>(owner.useTimes)},
        *this);
}

Task ChangeValueEffe::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> /*eventData*/) {
    // The ability may let its copy go while this runs.
    const std::shared_ptr<Asset> keep = weak_from_this().lock();
    using effect_support::livePiece;
    const OwnerNumbers f = ownerNumbers(belongTo.get());

    switch (changeWhat) {
        case DataChangeTypes::Power:
            for (const Weak<GridObject>& goal : goals) {
                NotFloor* g = livePiece(goal);
                if (!g) continue;
                const int v = valueFor(f, g->power);
                co_await g->startTask(g->addPower(belongTo, v - g->power, true), "addPower");
            }
            break;
        case DataChangeTypes::RecoverPower:
            for (const Weak<GridObject>& goal : goals) {
                NotFloor* g = livePiece(goal);
                if (!g) continue;
                const int old = g->recoverPower;
                const int fresh = valueFor(f, old);
                g->setRecoverPower(fresh);
                auto record = std::make_shared<DataChangeEvent>();
                record->ChangeType = DataChangeTypes::RecoverPower;
                record->FreshValue = fresh;
                record->OfWho = g;
                record->OriValue = old;
                record->Changer = belongTo;
                Weak<NotFloor> shown(g);
                co_await BattleTasks::notify(EventEnums::DC_RecoverPower, record);
                if (NotFloor* still = shown.get())
                    Flotage::createInt("Flotage_RecoverPower", still->X(), still->Y(), fresh - old);
            }
            break;
        case DataChangeTypes::MoveEnergy: {
            SceneController* sc = SceneController::SC();
            if (!sc) break;
            const int old = sc->MoveEnergy();
            const int fresh = valueFor(f, old);
            sc->setMoveEnergy(fresh);
            // The setter keeps the move energy at 0 or above: show what really changed.
            const int change = sc->MoveEnergy() - old;
            if (change != 0)
                if (Entity* owner = belongTo.get())
                    Flotage::createInt("Flotage_AddMoveEnergy", owner->X(), owner->Y(), change);
            break;
        }
        case DataChangeTypes::ExtraValue:
            for (const Weak<GridObject>& goal : goals) {
                NotFloor* g = livePiece(goal);
                if (!g) continue;
                const int old = g->extraValue;
                g->setExtraValue(valueFor(f, old));
                auto record = std::make_shared<ExtraValueChangeEvent>();
                record->Who = g;
                record->Delta = g->extraValue - old;
                co_await BattleTasks::notify(EventEnums::DC_ExtraValue, record);
            }
            break;
        case DataChangeTypes::UseTimes:
            for (const Weak<GridObject>& goal : goals)
                if (NotFloor* g = livePiece(goal)) g->setUseTimes(valueFor(f, g->UseTimes()));
            break;
        case DataChangeTypes::GridPosition:
            break;
    }
}

}  // namespace cg
