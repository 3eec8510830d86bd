/*
 * Ripens goal pieces by looking up a template under a changed name and making it on the same cell.
 * Replaced pieces are collected during the first loop and destroyed in a second one.
 */
#include "catalogue/effects/creation/trans_cyan_or_mature.h"

#include <string>
#include <vector>

#include "catalogue/effects/effect_support.h"
#include "core/resource_loader.h"

namespace cg {

CG_DEFINE_CLASS(TransCyanOrMature)

std::string TransCyanOrMature::matureName(std::string_view prefabName) {
    constexpr std::string_view cyan = "Cyan";
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t found = prefabName.find(cyan, at);
        // After the last match found is npos, and substr cuts the oversized length down to the
        // rest of the name.
        out.append(prefabName.substr(at, found - at));
        if (found == std::string_view::npos) return out;
        out.append("Mature");
        // Continues behind the match, so "CyanCyanA" becomes "MatureMatureA".
        at = found + cyan.size();
    }
}

Task TransCyanOrMature::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    std::vector<Weak<NotFloor>> replaced;
    for (const Weak<GridObject>& goal : goals) {
        NotFloor* g = effect_support::livePiece(goal);
        if (!g) continue;
        // A name without "Cyan" names the piece itself: nothing to ripen.
        const std::string matured = matureName(g->prefabName);
        if (matured == g->prefabName) continue;
        const Template* mature = ResourceLoader::getPrefabNoWarning(matured);
        const NotFloor* piece = mature ? mature->component<NotFloor>() : nullptr;
        // A missing template, or one without a NotFloor, leaves the goal untouched.
        if (!piece) continue;
        // The new piece takes the cell; the goal, destroyed below, no longer holds it.
        piece->instantiateToGrid(g->gridPosition, g->UseTimes(), true);
        replaced.emplace_back(g);
    }
    // The references are weak, so a piece that is already gone is passed over.
    for (const Weak<NotFloor>& g : replaced)
        if (NotFloor* piece = effect_support::livePiece(g.get())) piece->destroyGameObject();
    co_return;
}

}  // namespace cg
