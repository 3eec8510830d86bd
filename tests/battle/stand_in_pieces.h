#pragma once
// Stand-ins for the piece and floor classes, which the battle layer does not define yet, so that
// the tests can make objects for the records to refer to. Delete this file (and its .cpp) when
// the battle layer defines NotFloor and Floor; the tests then use the real classes.
#include "core/entity.h"

namespace cg {

class NotFloor : public Entity {
    CG_CLASS(NotFloor, Entity)
public:
    Entity* getOneUpLevelPrefab(int) override { return nullptr; }
};

class Floor : public Entity {
    CG_CLASS(Floor, Entity)
public:
    Entity* getOneUpLevelPrefab(int) override { return nullptr; }
};

}  // namespace cg
