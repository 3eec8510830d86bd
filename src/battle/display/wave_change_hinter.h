#pragma once
// WaveChangeHinter: the banner shown when a new wave arrives. On the message "OnWaveChange" (sent
// with a WaveEvent to every behaviour under the battle root) it shows the new wave's order and
// opens its banner panel, when the scene controller has a current wave.
#include "battle/display/ui.h"

namespace cg {

class WaveEvent;

class WaveChangeHinter : public UI {
    CG_CLASS(WaveChangeHinter, UI)
  public:
    Weak<UiText> waveOrderText;
    Weak<GameObject> openController;

    void OnWaveChange(WaveEvent* waveEvent);

    static void describe(ClassBuilder<WaveChangeHinter>& c);
};

}  // namespace cg
