#pragma once
// CreateNotFloorEffe: one new piece onto each goal's floor, flying there from the owner.
// For each goal: the template is needToCreate, or one weighted draw from createStrtegy when that
// is set (a draw of nothing creates nothing); the destination is the goal's current floor. With
// isDestroyOriNotFloor a piece standing there is destroyed and its use times remembered (else 1).
// The count is uniform in [minCount, maxCount] from the battle's generator, or the owner's extra
// value with isCountEffectByBelongToExtraValue (the owner must then be a piece), times the
// remembered use times with isCountEffectByRawMatirialCount. The new piece gets the count as its
// use times; its flight and entry are waited for before the next goal.
#include <memory>

#include "abilities/ability/effection.h"
#include "core/lists/list_kinds.h"
#include "platform/prefab_ref.h"

namespace cg {

class NotFloor;

class CreateNotFloorEffe : public Effection {
    CG_CLASS(CreateNotFloorEffe, Effection)
  public:
    PrefabRef<NotFloor> needToCreate;
    std::shared_ptr<PersistentTemplateProbabilityList> createStrtegy;
    int minCount = 1;
    int maxCount = 1;
    bool isDestroyOriNotFloor = false;
    bool isCountEffectByBelongToExtraValue = false;
    bool isCountEffectByRawMatirialCount = false;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    // The template for one goal: needToCreate, or a draw from createStrtegy (may be nothing).
    const Template* chooseTemplate() const;

    static void describe(ClassBuilder<CreateNotFloorEffe>& c);
};

}  // namespace cg
