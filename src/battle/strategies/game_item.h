#pragma once
// GameItem: one item an item strategy produces: a template (a card, an enemy, a relic...), a
// piece already made, or a group of items. An empty item stands for "nothing here" (a column
// without an enemy), and a live object the player owns.
#include <vector>

#include "platform/object.h"

namespace cg {

class NotFloor;
class Template;

struct GameItem {
    const Template* prefab = nullptr;
    Weak<NotFloor> piece;
    std::vector<GameItem> group;
    Weak<Object> object;  // any other live object (a relic the player holds)

    bool empty() const { return !prefab && !piece && group.empty() && !object; }
    friend bool operator==(const GameItem& a, const GameItem& b) {
        return a.prefab == b.prefab && a.piece.get() == b.piece.get() && a.group == b.group &&
               a.object.get() == b.object.get();
    }
};

}  // namespace cg
