/*
 * Returns a default-made Task directly, without a coroutine body.
 */
#include "catalogue/effects/noop/drop_chest_thing.h"

namespace cg {

CG_DEFINE_CLASS(DropChestThing)

Task DropChestThing::effct(Weak<Entity>, Goals, Weak<EventData>) {
    return Task{};
}

}  // namespace cg
