/*
 * Reads the top modal panel afresh on each call by walking its object tree twice, once for the
 * texts outside buttons and once for the buttons with their labels. Both walks stop at a
 * switched-off object, which leaves out everything below it. The result is a copy of texts and
 * points, so it does not follow later changes to the panel.
 */
#include "game/panel_buttons.h"

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/modal_panel.h"
#include "platform/sprite_renderer.h"

namespace cg {

namespace {

void collectTexts(const GameObject& o, std::string& out, bool skipButtons) {
    if (!o.activeSelf()) return;
    // The label walk passes false because it starts at the button itself and would otherwise end
    // here with an empty label.
    if (skipButtons && o.getBehaviour<Button>()) return;
    for (auto& b : o.behaviours())
        if (auto t = dynamic_cast<const UiText*>(b.get()); t && t->enabled() && !t->text.empty()) {
            if (!out.empty()) out += ' ';
            out += t->text;
        }
    for (std::size_t i = 0; i < o.childCount(); ++i) collectTexts(o.child(i), out, skipButtons);
}

void collectButtons(const GameObject& o, std::vector<PanelButton>& out) {
    if (!o.activeSelf()) return;
    if (Button* button = o.getBehaviour<Button>(); button && button->enabled()) {
        PanelButton b;
        collectTexts(o, b.label, false);
        b.point = o.position().xy();
        out.push_back(std::move(b));
        return;
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) collectButtons(o.child(i), out);
}

}  // namespace

OpenPanel openPanel() {
    OpenPanel panel;
    ModalPanel* top = ModalPanel::top();
    if (!top) return panel;
    panel.open = true;
    collectTexts(top->gameObject(), panel.texts, true);
    collectButtons(top->gameObject(), panel.buttons);
    return panel;
}

}  // namespace cg
