#pragma once
// PlayerHealthsPanel: the player's health and shield, shown on the battle display. Losses of
// health go through the shield first; health never goes below 0, and every setting at or below 0
// calls the battle's fail (BattleLinks::youFail). Every change of health is announced as
// DC_PlayerHealth on the battle's notifier.
//
// healthValue, playerShield and enermyAttackPlayerTime are saved with the battlefield (the
// panel's base archive).
#include "battle/display/ui.h"
#include "platform/prefab_ref.h"
#include "platform/task.h"

namespace cg {

class PlayerHealthsPanel : public UI {
    CG_CLASS(PlayerHealthsPanel, UI)
  public:
    int healthValue = 3;
    int playerShield = 0;
    float enermyAttackPlayerTime = 0.3f;  // seconds of an enemy's flight to the heart
    PrefabRef<> scratch;                  // the mark made on the heart by a strike
    Weak<GameObject> heartTrans;
    Weak<UiText> healthValueText;
    Weak<UiText> playerShieldText;
    Weak<GameObject> playerShieldTrans;  // shown exactly while the shield is not 0

    // The panel of the battle display (MainSceneUI), or the first one in the scene; nullptr when
    // there is none.
    static PlayerHealthsPanel* Single();

    int HealthValue() const { return healthValue; }
    // Stores the value; at or below 0 stores 0 and calls the fail at once. Then shows it.
    void setHealthValue(int value);
    int PlayerShield() const { return playerShield; }
    // Stores the value clamped at 0, shows it, and shows the shield icon exactly when it is not 0.
    void setPlayerShield(int value);

    // Adds howMany (negative for a loss) to the health of the battle's panel, through the shield;
    // raises DC_PlayerHealth (started on the application controller) when health changed. Without
    // a panel: an error.
    static Task addPlayerHealth(int howMany);
    // Starts addPlayerHealth(-1) on the application controller and waits for it.
    static Task minusPlayerHealth1();
    // One enemy's strike on the heart: the enemy leaves the grid logically, is drawn on "Top" and
    // flies to the heart; a scratch is made on the heart, the enemy starts fading out (not waited
    // for) and the player loses one health. Every enemy costs exactly one point.
    Task enermyDamagePlayer(Extension& enermy);

    static void describe(ClassBuilder<PlayerHealthsPanel>& c);

  protected:
    void start() override;
};

}  // namespace cg
