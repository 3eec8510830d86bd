#pragma once
// AuthoredEventsExecutor_Click: a click on its object (through the object's Collider) invokes
// `events` at once while the object is active in the scene tree.
#include "abilities/listeners/authored_events_executor.h"
#include "platform/pointer_input.h"

namespace cg {

class AuthoredEventsExecutor_Click : public AuthoredEventsExecutor, public PointerHandler {
    CG_CLASS(AuthoredEventsExecutor_Click, AuthoredEventsExecutor)
  public:
    void onPointerClick(const PointerEvent& event) override;
};

}  // namespace cg
