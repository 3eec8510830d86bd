#include "platform/auto_hide.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace cg {

CG_DEFINE_CLASS(AutoHide)

void AutoHide::update() {
    remaining_ -= Engine::get().deltaTime();
    if (remaining_ <= 0) gameObject().setActive(false);
}

}  // namespace cg
