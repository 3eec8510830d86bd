/*
 * Evaluates a formula and stores the result in the value picked by changeWhat. The owner's numbers
 * are put into the text once per run, the target's current value is filled in for each evaluation,
 * and formula_ turns the text into a whole number. Power is changed through addPower, the other
 * kinds through setters, with events raised here for recover power and extra value. Goals are
 * visited in turn across waits, so a later goal can show the effects of earlier ones, while the
 * owner's numbers stay as they were at the start.
 */
#include "catalogue/effects/values/change_value_effe.h"

#include "battle/battle_tasks.h"
#include "battle/display/flotage.h"
#include "battle/events/data_change_event.h"
#include "battle/events/extra_value_change_event.h"
#include "battle/scene_controller.h"
#include "catalogue/effects/effect_targets.h"

namespace cg {

CG_DEFINE_CLASS(ChangeValueEffe)

void ChangeValueEffe::describe(ClassBuilder<ChangeValueEffe>& c) {
    c.field("changeWhat", &ChangeValueEffe::changeWhat)
        .field("formulateString", &ChangeValueEffe::formulateString);
}

// Slots 1 to 4 take the owner's power, extra value, recover power and use times; slot 0 is left
// for valueFor. With a null owner, or one that is no piece, the text comes back unfilled.
std::string ChangeValueEffe::ownerFilledFormula(Entity* owner) const {
    std::string f = formulateString;
    NotFloor* piece = dynamic_cast<NotFloor*>(owner);
    if (!piece) return f;
    f = EffectFormula::fill(f, 1, piece->power);
    f = EffectFormula::fill(f, 2, piece->extraValue);
    f = EffectFormula::fill(f, 3, piece->recoverPower);
    return EffectFormula::fill(f, 4, piece->UseTimes());
}

// Gives the new value itself, not a change; slot 0 receives what the target holds now.
int ChangeValueEffe::valueFor(const std::string& ownerFilled, int current) {
    return formula_.whole(EffectFormula::fill(ownerFilled, 0, current), formulateString, *this);
}

Task ChangeValueEffe::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> /*eventData*/) {
    // The ability may let its copy go while this runs.
    const std::shared_ptr<Asset> keep = weak_from_this().lock();
    using effect_targets::livePiece;
    // Filled before the first wait, so an owner that changes or vanishes during the run doesn't
    // alter later results.
    const std::string f = ownerFilledFormula(belongTo.get());

    switch (changeWhat) {
        case DataChangeTypes::Power:
            for (const Weak<GridObject>& goal : goals) {
                NotFloor* g = livePiece(goal);
                if (!g) continue;
                const int v = valueFor(f, g->power);
                // addPower takes a difference: power 4 and a formula result of 10 pass 6.
                co_await g->startTask(g->addPower(belongTo, v - g->power, true), "addPower");
            }
            break;
        case DataChangeTypes::RecoverPower:
            for (const Weak<GridObject>& goal : goals) {
                NotFloor* g = livePiece(goal);
                if (!g) continue;
                // Kept before the setter overwrites it, since the record and the floating number
                // both need it.
                const int old = g->recoverPower;
                const int fresh = valueFor(f, old);
                g->setRecoverPower(fresh);
                auto record = std::make_shared<DataChangeEvent>();
                record->ChangeType = DataChangeTypes::RecoverPower;
                record->FreshValue = fresh;
                record->OfWho = g;
                record->OriValue = old;
                record->Changer = belongTo;
                // Listeners may destroy the piece during the notification, so its position is read
                // afterwards through this weak handle and not through g.
                Weak<NotFloor> shown(g);
                co_await BattleTasks::notify(EventEnums::DC_RecoverPower, record);
                if (NotFloor* still = shown.get())
                    Flotage::createInt("Flotage_RecoverPower", still->X(), still->Y(), fresh - old);
            }
            break;
        case DataChangeTypes::MoveEnergy: {
            // Applied once, however many goals there are, because the move energy belongs to the
            // scene.
            SceneController* sc = SceneController::SC();
            if (!sc) break;
            const int old = sc->MoveEnergy();
            const int fresh = valueFor(f, old);
            sc->setMoveEnergy(fresh);
            // The setter keeps the move energy at 0 or above: show what really changed.
            const int change = sc->MoveEnergy() - old;
            // With 2 energy and a formula result of -3 the setter leaves 0, so -2 is shown. An
            // unchanged value shows nothing.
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
                // Read back from the piece after the setter, so Delta tells what was really
                // stored.
                record->Delta = g->extraValue - old;
                co_await BattleTasks::notify(EventEnums::DC_ExtraValue, record);
            }
            break;
        case DataChangeTypes::UseTimes:
            // Nothing is awaited here, so the goals are updated in one go.
            for (const Weak<GridObject>& goal : goals)
                if (NotFloor* g = livePiece(goal)) g->setUseTimes(valueFor(f, g->UseTimes()));
            break;
        case DataChangeTypes::GridPosition:
            // The formula is not evaluated for a grid position.
            break;
    }
}

}  // namespace cg
