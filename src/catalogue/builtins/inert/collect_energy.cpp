/*
 * Subscribes to the turn end through the usual ability start, but its reaction returns an empty
 * task and leaves the event untouched.
 */
#include "catalogue/builtins/inert/collect_energy.h"

namespace cg {

CG_DEFINE_CLASS(CollectEnergy)

void CollectEnergy::describe(ClassBuilder<CollectEnergy>& c) {
    c.field("addHowManyEnergy", &CollectEnergy::addHowManyEnergy);
}

void CollectEnergy::start() {
    Ability::start();
    listen(EventEnums::TurnEndEvent, 0, invokeListener());
}

Task CollectEnergy::invokeAbility(EventData&) {
    return Task{};
}

}  // namespace cg
