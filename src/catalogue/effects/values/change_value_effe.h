#pragma once
// ChangeValueEffe: sets a number of each goal piece (or the move energy) to the value of a
// formula. With a piece as owner, {1} to {4} are the owner's power, extra value, recover power
// and use times, filled first; {0} is the number being changed.
//
// By changeWhat:
// - Power: each goal goes to the value through addPower (started on the goal, waited for), so
//   the power calculators and events of a change apply.
// - RecoverPower: the new value is written, DC_RecoverPower is raised (on the application
//   controller, waited for), then "Flotage_RecoverPower" shows the change at the goal, 0 too.
// - MoveEnergy: the scene controller's move energy; "Flotage_AddMoveEnergy" at the owner when it
//   changed. No waiting.
// - ExtraValue: the new value is written and DC_ExtraValue raised with the change (waited for).
// - UseTimes: the goal's use times; no event (0 or less destroys the piece).
// - GridPosition: nothing.
// The results must be whole; a formula that does not evaluate ends the effect with an error.
#include <string>

#include "abilities/ability/effection.h"
#include "battle/events/data_change_types.h"
#include "catalogue/effects/formula/effect_formula.h"

namespace cg {

class ChangeValueEffe : public Effection {
    CG_CLASS(ChangeValueEffe, Effection)
  public:
    DataChangeTypes changeWhat = DataChangeTypes::Power;
    std::string formulateString = "{0}";

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    // formulateString with the owner's placeholders filled (as authored when the owner is not a
    // piece).
    std::string ownerFilledFormula(Entity* owner) const;
    // The whole value of the owner-filled formula with {0} = `current`.
    int valueFor(const std::string& ownerFilled, int current);

    static void describe(ClassBuilder<ChangeValueEffe>& c);

  private:
    EffectFormula formula_;
};

}  // namespace cg
