#pragma once
// Small tasks the built-in abilities share: one frame of waiting, and a task run as a counted task
// of the application controller (so it outlives the ability that asked for it).
#include <string>

#include "platform/task.h"

namespace cg::builtin {

// Finishes at the next frame.
Task oneFrame();
// Runs `task` as a counted task named `name` on the application controller and waits for it;
// without an application controller it runs nested.
Task counted(Task task, std::string name);

}  // namespace cg::builtin
