#pragma once
// The buttons a front end without a pointer offers: those of the modal panel or window on top
// (platform/modal_panel.h), each with the texts it shows, in tree order. A button is pressed
// through the pointer at its position, so it does what a click on the screen does.
#include <string>
#include <vector>

#include "platform/vec.h"

namespace cg {

class GameObject;

struct PanelButton {
    std::string label;  // the texts under the button, joined by spaces
    Vec2 point;         // where a press reaches it
};

struct OpenPanel {
    bool open = false;
    std::string texts;  // the panel's texts outside its buttons (its title and message)
    std::vector<PanelButton> buttons;
};

// The modal panel on top now, with its showing buttons; `open` false when none shows.
OpenPanel openPanel();

}  // namespace cg
