#include "game/pointer_step.h"

#include "platform/pointer_input.h"

namespace cg {

void sendPointerStep(PointerInput& input, const PointerStep& step) {
    switch (step.type) {
        case PointerStep::Type::Press:
            input.press(step.world);
            return;
        case PointerStep::Type::Move:
            input.move(step.world);
            return;
        case PointerStep::Type::Release:
            input.release(step.world);
            return;
    }
}

}  // namespace cg
