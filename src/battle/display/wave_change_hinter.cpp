/*
 * Turns a wave message into an open banner: the order is written before the panel is shown, and
 * nothing here closes it again.
 */
#include "battle/display/wave_change_hinter.h"

#include "battle/battle_links.h"
#include "battle/events/wave_event.h"

namespace cg {

CG_DEFINE_CLASS(WaveChangeHinter)

void WaveChangeHinter::describe(ClassBuilder<WaveChangeHinter>& c) {
    c.field("waveOrderText", &WaveChangeHinter::waveOrderText)
        .field("openController", &WaveChangeHinter::openController)
        .operation("OnWaveChange", &WaveChangeHinter::OnWaveChange);
}

void WaveChangeHinter::OnWaveChange(WaveEvent* waveEvent) {
    if (!waveEvent) return;
    // The link may be unset, so it is tested before it is called; either miss leaves text and
    // panel untouched.
    if (!BattleLinks::hasCurrentWave || !BattleLinks::hasCurrentWave()) return;
    showText(waveOrderText, std::to_string(waveEvent->CurrrentWaveOrder));
    setShown(openController.get(), true);
}

}  // namespace cg
