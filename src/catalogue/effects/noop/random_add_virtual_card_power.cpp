/*
 * The single co_await makes effct a coroutine; neither the goals nor the event data are looked at.
 */
#include "catalogue/effects/noop/random_add_virtual_card_power.h"

namespace cg {

CG_DEFINE_CLASS(RandomAddVirtualCardPower)

Task RandomAddVirtualCardPower::effct(Weak<Entity>, Goals, Weak<EventData>) {
    co_await nextFrame();
}

}  // namespace cg
