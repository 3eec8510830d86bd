/*
 * Defines the listener class whose start hook calls notifyDecider.
 */
#include "abilities/listeners/my_listener_on_start.h"

namespace cg {

CG_DEFINE_CLASS(MyListener_OnStart)

}  // namespace cg
