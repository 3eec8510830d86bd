#pragma once
// FlyUI: a display item that flies from where an ability acted to a part of the battle display
// (the move-energy text), then announces its arrival (OnFlyUIArrive) and fades out. Abilities on
// the item, or listening for the arrival, act when it lands: so a gain can be seen travelling to
// the counter it fills before it counts.
#include <string_view>

#include "core/entity.h"
#include "platform/content_template.h"
#include "platform/enums.h"
#include "platform/task.h"
#include "platform/vec.h"

namespace cg {

// Where a flying item goes. The numbers are used in authored data: never renumber.
enum class DestTypes { MoveEnergyUI = 0 };

template <>
struct EnumInfo<DestTypes> {
    static constexpr std::string_view typeName = "DestTypes";
    static constexpr EnumEntry<DestTypes> entries[] = {{DestTypes::MoveEnergyUI, "MoveEnergyUI"}};
};

class FlyUI : public Entity {
    CG_CLASS(FlyUI, Entity)
  public:
    DestTypes destType = DestTypes::MoveEnergyUI;
    float flyTime = 0.5f;
    // How long the item takes to fade out once it has arrived.
    float fadeOutTime = 0.2f;
    Vec2 startPosition{};
    bool IsArrive = false;

    // Instantiates the template under the battle display's root at a screen position (reference
    // pixels of the 540 x 960 layout, y down), keeping its depth; without a display, at the scene
    // root with a warning. A template without a FlyUI is refused with a warning (nullptr).
    static FlyUI* create(const Template& prefab, Vec2 screenPosition);

    // The world position the item flies to now (it follows a moving target); nothing when the
    // display has no such part.
    GameObject* Dest() const;
    float ElapsedTime() const { return elapsed_; }

    Entity* getOneUpLevelPrefab(int) override { return nullptr; }

    static void describe(ClassBuilder<FlyUI>& c);

  protected:
    void awake() override;

  private:
    Task fly();
    Task arrive();
    void letFadeOutAndDestroy();
    Task fadeOutAndDestroy();

    float elapsed_ = 0;
    bool fading_ = false;
};

}  // namespace cg
