/*
 * effct is a plain function here, not a coroutine: it hands back a default-constructed Task.
 */
#include "catalogue/effects/noop/empty_effe.h"

namespace cg {

CG_DEFINE_CLASS(EmptyEffe)

Task EmptyEffe::effct(Weak<Entity>, Goals, Weak<EventData>) {
    return Task{};
}

}  // namespace cg
