/*
 * Keeps template names in a set, so meeting a piece again adds nothing.
 */
#include "battle/handbook.h"

#include "battle/not_floor.h"

namespace cg {

void Handbook::ensureEntry(const NotFloor& piece) {
    if (!piece.isNeedHandboolItem || piece.prefabName.empty()) return;
    names_.insert(piece.prefabName);
}

}  // namespace cg
