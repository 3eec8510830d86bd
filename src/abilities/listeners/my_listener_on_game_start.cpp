/*
 * Exposes OnGameStart as an operation, which goes straight on to the inherited notifyDecider.
 */
#include "abilities/listeners/my_listener_on_game_start.h"

namespace cg {

CG_DEFINE_CLASS(MyListener_OnGameStart)

void MyListener_OnGameStart::describe(ClassBuilder<MyListener_OnGameStart>& c) {
    c.operation("OnGameStart", &MyListener_OnGameStart::OnGameStart);
}

}  // namespace cg
