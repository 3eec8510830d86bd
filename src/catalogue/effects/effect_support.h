#pragma once
// What the movement, touch and hand effects share: the live piece or grid object behind a goal or
// an owner (nothing for what is gone or marked destroyed), and where their sub-tasks run: on the
// application controller (so they outlive the asker), as a counted task of it, or on the scene
// controller. Without the object a task is meant for, the task runs on the next one of the
// application controller, the battle root and the scene controller; with none of them it is
// dropped and the returned handle reads as finished.
#include <memory>
#include <string>

#include "battle/grid_object.h"
#include "battle/not_floor.h"
#include "events/event_data.h"
#include "events/event_enums.h"
#include "platform/task.h"

namespace cg::effect_support {

NotFloor* livePiece(Object* object);
inline NotFloor* livePiece(const Weak<GridObject>& goal) {
    return livePiece(goal.get());
}
inline NotFloor* livePiece(const Weak<Entity>& owner) {
    return livePiece(owner.get());
}
GridObject* liveGridObject(Object* object);
inline GridObject* liveGridObject(const Weak<GridObject>& goal) {
    return liveGridObject(goal.get());
}

TaskHandle onController(Task task, std::string name);
TaskHandle countedOnController(Task task, std::string name);
TaskHandle onSceneController(Task task, std::string name);
// The notify of `key` on the battle's notifier, started on the scene controller.
TaskHandle notifyOnSceneController(EventEnums key, std::shared_ptr<EventData> record);

}  // namespace cg::effect_support
