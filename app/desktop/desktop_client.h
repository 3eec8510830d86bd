#pragma once
// The desktop client: a resizable portrait window (the 540 x 960 layout letterboxed into it) in
// which the game runs on real frame time. The mouse is the finger (press, drag, release become
// the engine's pointer events in world coordinates), Escape is the back key, closing the window
// quits.
//
// Screenshot mode renders a number of frames (of the headless step each) with SDL's offscreen
// video driver and the software renderer into a picture in memory (no window: creating one on the
// offscreen driver brings in a GL stack that leaks at exit), needs no display, writes the last
// frame as a PNG and reports the time a frame took.
#include "desktop_options.h"

namespace cg::desktop {

// Runs the client; the process exit code.
int runDesktop(const DesktopOptions& options);

}  // namespace cg::desktop
