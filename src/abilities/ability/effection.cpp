/*
 * Holds what effects have in common: the weak link from a copy to its ability, the name used in
 * warnings, and a synchronous form that does nothing by default.
 */
#include "abilities/ability/effection.h"

#include "abilities/ability/ability.h"
#include "battle/grid_object.h"

namespace cg {

CG_DEFINE_CLASS(Effection)

void Effection::describe(ClassBuilder<Effection>& c) {
    c.privateField("ability", &Effection::ability);
    c.property("Ability", &Effection::OwnerAbility, &Effection::setOwnerAbility);
}

Ability* Effection::OwnerAbility() const {
    return ability.get();
}

// The link is weak, so an effect copy that outlives its ability reads null from OwnerAbility
// instead of keeping the ability alive.
void Effection::setOwnerAbility(Ability* value) {
    ability = value;
}

void Effection::effect_NotIEnumerator(Entity* /*belongTo*/, const Goals& /*goals*/,
                                      EventData* /*eventData*/) {}

std::string_view Effection::EffectName() const {
    // The first name that is not empty wins: prefabName, then the asset name, then the class name.
    if (!prefabName.empty()) return prefabName;
    if (!assetName().empty()) return assetName();
    return className();
}

void Effection::warnEventDataIsNull(std::string_view name) {
    log::warn("{}    EventDataisNull", name);
}

Effection::Goals Effection::toGoals(const std::vector<GridObject*>& goals) {
    Goals out;
    out.reserve(goals.size());
    for (GridObject* g : goals)
        if (g) out.emplace_back(g);
    return out;
}

}  // namespace cg
