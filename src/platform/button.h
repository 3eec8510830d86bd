#pragma once
// Button: a clickable interface element. A click on its object (through the object's Collider)
// runs the authored calls of onClick, in order:
//
//   {"class": "Button",
//    "onClick": [{"target": "", "class": "BattleFieldController", "operation": "cleanPutEnergy"}]}
#include "platform/behaviour.h"
#include "platform/callback_list.h"
#include "platform/pointer_input.h"

namespace cg {

class Button : public Behaviour, public PointerHandler {
    CG_CLASS(Button, Behaviour)
  public:
    CallbackList onClick;
    void onPointerClick(const PointerEvent&) override { onClick.invoke(); }
    static void describe(ClassBuilder<Button>& c) { c.field("onClick", &Button::onClick); }
};

}  // namespace cg
