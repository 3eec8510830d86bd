#pragma once
// The catalogue fixture on the 3 x 3 stage "Stage_Empty". Effects run through configurable
// abilities (the FX_TCA_* templates) on the real notifier.
#include <memory>
#include <string>

#include "abilities/configurable/temp_common_ability.h"
#include "catalogue_scene.h"

namespace cg::test {

class ValueEffectsTest : public CatalogueSceneTest {
  protected:
    void SetUp() override;

    // Grants the configurable ability template to the owner and settles.
    TempCommonAbility& tca(Entity& owner, const std::string& prefab);
    // Announces the key on the battle's notifier and settles.
    void announce(EventEnums key, std::shared_ptr<EventData> record);
    // OnBureauStart, the key the FX_TCA_* abilities listen to unless they say otherwise.
    void bureau() { announce(EventEnums::OnBureauStart, std::make_shared<EventData>()); }
    // The floating texts alive now, each as "text@x,y" (its world position).
    std::vector<std::string> flotageTexts() const;
};

}  // namespace cg::test
