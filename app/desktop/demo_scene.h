#pragma once
// A small scene built in code that the desktop client shows while no battle is started: a grid
// of floors with pieces on it, a hand of cards and the battle's header texts, all in Chinese.
// Pieces can be dragged onto other floors, a clicked floor flashes, a floating number rises and
// fades over and over (in game time), and the back key opens and closes a pause panel.
#include "platform/scene.h"

namespace cg::desktop {

// Columns and rows of the demo grid.
inline constexpr int kDemoColumns = 5;
inline constexpr int kDemoRows = 6;

void buildDemoScene(Scene& scene);

}  // namespace cg::desktop
