/*
 * Swaps each goal piece for one made from another template, carrying over its gain or loss of
 * power. The goals are handled without waiting, and a single frame passes at the end.
 */
#include "catalogue/effects/creation/shapeshift.h"

#include "battle/scene_controller.h"
#include "catalogue/effects/effect_support.h"
#include "catalogue/effects/formula/decimal_factor.h"
#include "catalogue/effects/formula/effect_formula.h"
#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(Shapeshift)

void Shapeshift::describe(ClassBuilder<Shapeshift>& c) {
    c.field("dest", &Shapeshift::dest);
}

Task Shapeshift::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    const Template* into = dest.get();
    if (!into) throw GameError(EffectFormula::effectLabel(*this) + ": dest names no template");
    for (const Weak<GridObject>& goal : goals) {
        NotFloor* g = effect_support::livePiece(goal);
        SceneController* sc = SceneController::SC();
        if (!g || !sc) continue;
        // The gain or loss is measured from the power the piece started with.
        const int gain = g->power - g->RecoverPower();
        // Copied before the piece is destroyed, because the new one is made on this cell.
        const Vec2i cell = g->gridPosition;
        g->destroyGameObject();
        // A goal that started at 5 and has 7 gains 2, so a new piece of power 3 ends at 5.
        if (auto* made = dynamic_cast<NotFloor*>(&sc->generateGridObjectToGrid(cell, *into)))
            made->setPower(clampedInt(static_cast<double>(made->power) + gain));
    }
    co_await nextFrame();
}

}  // namespace cg
