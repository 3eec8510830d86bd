/*
 * Plays a battle by feeding press, moves and release to the engine's pointer with frames run in
 * between, and turns announced events into text labels a test can compare in order.
 */
#include "pointer_gestures.h"

#include "battle/events/click_event.h"
#include "battle/events/grid_move_event.h"
#include "battle/events/touch_event.h"
#include "platform/enums.h"

namespace cg::test {

void PointerGestureTest::gesture(Vec2 from, Vec2 to, int steps) {
    PointerInput& pointer = engine->pointer();
    pointer.press(from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        // With 5 steps the pointer stops at 0.2, 0.4 and so on up to 1.0 of the way; with 0 steps
        // the loop is skipped, and the division with it.
        pointer.move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        frames(1);
    }
    pointer.release(to);
    settle();
}

void PointerGestureTest::label(const std::vector<EventEnums>& keys) {
    for (EventEnums key : keys)
        record(key, [this, key](EventData& d) {
            std::string text = enumName(key);
            NotFloor* who = nullptr;
            if (auto* move = dynamic_cast<GridMoveEvent*>(&d)) who = move->WhoMove.get();
            if (auto* touch = dynamic_cast<TouchEvent*>(&d)) who = touch->Toucher1.get();
            if (auto* clicked = dynamic_cast<ClickEvent*>(&d)) who = clicked->Clickeder.get();
            if (who) text += " " + who->PrefabName();
            labels.push_back(text);
        });
}

}  // namespace cg::test
