#pragma once
// The battle's state without the clock, packed into one string: two keys are equal exactly when
// the driver's battle states (battle_state.h) less "frame" and "time" are equal. The simulator
// compares the keys before and after an action to learn whether the action changed anything;
// building the key costs a small fraction of building the JSON state.
#include <string>

namespace cg {

class Engine;

// Writes the key into `out` (cleared first), so a caller can reuse its buffer.
void boardKey(Engine& engine, std::string& out);

}  // namespace cg
