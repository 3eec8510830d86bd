#pragma once
// What the object model asks of a running battle, without depending on the battle code: the battle
// root's object order counter and the scene controller's turn count. The battle sets these while
// it runs; outside a battle they are empty.
#include <functional>

namespace cg {

struct BattleContext {
    static inline std::function<int()> getAndAddObjectOrder;  // set while a battle root exists
    static inline std::function<int()> turnCount;             // set while a scene controller exists
};

}  // namespace cg
