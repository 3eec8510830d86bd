#pragma once
// DamageDefencer: a one-time shield, shown as a hat while it is ready. The first strike that
// would hurt the owner does nothing: as the attacker its strike-back damage is cancelled, as an
// attacked piece the strike's damage (one value for every attacked piece). The hat then fades out.
// When the owner goes back to the stage deck the shield is ready again and the hat fades in.
//
// Registration, first frame: BeforeAttackEvent -> invoke and OnBackToStageDeck -> getHat, both at
// order 0.
//
// A restored shield takes isUsed back and shows its hat accordingly at once.
#include "abilities/ability/ability.h"
#include "platform/sprite_renderer.h"

namespace cg {

class DamageDefencer : public Ability {
    CG_CLASS(DamageDefencer, Ability)
  public:
    // The hat shown while the defence is ready.
    Weak<SpriteRenderer> hatAppearance;
    bool isUsed = false;

    // BeforeAttackEvent: the defence, when not used yet.
    Task invokeAbility(EventData& data) override;
    // OnBackToStageDeck of the owner: ready again, the hat fades in.
    Task getHat(EventData& data);
    void openHatAppearance();
    void closeHatAppearance();

    static void describe(ClassBuilder<DamageDefencer>& c);

  protected:
    void start() override;

  private:
    void fadeHatTo(float alpha);
    // Runs on this ability (so it ends with it); a newer fade ends an older one.
    Task fadeHat(float to, int generation);

    int fadeGeneration_ = 0;
};

}  // namespace cg
