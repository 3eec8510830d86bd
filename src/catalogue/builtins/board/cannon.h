#pragma once
// Cannon: the player drags a neighbouring piece onto the cannon and the cannon fires it. The shot
// piece (when anotherNotFloorFilter accepts it) leaves the grid and travels up to `step` cells
// away from the cannon, stopping where the next cell has no floor; each piece on a cell it
// reaches that toucherWhenMoveFilter accepts loses power equal to the cannon owner's power. The
// shot piece is then destroyed (so the player's exchange goes no further) and the cannon recoils:
// it swaps, without a touch, with the cell one step behind it. There is no recoil when that cell
// has no floor (the cannon at the grid's edge stays where it is).
//
// Registration, first frame: OnManualExchange -> invoke, ResultEventListenerOrder. The reaction
// holds only weak references, so it survives the cannon's own death halfway.
#include <memory>

#include "abilities/ability/ability.h"
#include "abilities/filters/filter.h"
#include "core/enums/directions.h"

namespace cg {

class NotFloor;

class Cannon : public Ability {
    CG_CLASS(Cannon, Ability)
  public:
    // Which pieces can be fired (none set: every piece).
    std::shared_ptr<Filter> anotherNotFloorFilter;
    // Which pieces on the path are hit (none set: every piece).
    std::shared_ptr<Filter> toucherWhenMoveFilter;
    // Cells the fired piece travels.
    int step = 0;

    Task invokeAbility(EventData& data) override;

    static void describe(ClassBuilder<Cannon>& c);

  protected:
    void start() override;

  private:
    static Task fire(Weak<Cannon> self, Weak<NotFloor> owner, Weak<NotFloor> shot, Directions d);
};

}  // namespace cg
