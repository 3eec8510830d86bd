#pragma once
// ModalPanel: a panel or window that, while it shows, takes all pointer input: a press anywhere
// reaches only the colliders inside the topmost showing modal panel (the latest in tree order,
// persistent scene first), never the board or the buttons behind it. The back key closes the
// topmost one when `closeOnBack` is set (a pause panel); an end-of-battle window keeps it false.
//
//   {"class": "ModalPanel", "closeOnBack": true}
#include "platform/behaviour.h"

namespace cg {

class ModalPanel : public Behaviour {
    CG_CLASS(ModalPanel, Behaviour)
  public:
    bool closeOnBack = true;

    // The topmost showing modal panel of the engine's scenes, or nullptr.
    static ModalPanel* top();
    // Whether a press on `o` may reach it now: no modal panel shows, or `o` is inside the top one.
    static bool admits(const GameObject& o);

    static void describe(ClassBuilder<ModalPanel>& c) { c.field("closeOnBack", &ModalPanel::closeOnBack); }
};

}  // namespace cg
