#pragma once
// StageDeckPanel: the stage deck button of the battle interface, where cards fly from when they
// are drawn and to when they go back to the stage deck; the button shakes when cards leave or
// arrive.
#include "core/extension.h"

namespace cg {

class StageDeckPanel : public Extension {
    CG_CLASS(StageDeckPanel, Extension)
  public:
    Weak<GameObject> stageDeckButtonTrans;

    static StageDeckPanel* Single() { return single; }
    // The button, or the panel's own object when none is set.
    GameObject& StageDeckButtonTrans();
    Vec2 ButtonPosition() { return StageDeckButtonTrans().position().xy(); }
    // The shake is drawn by the presentation; this counts the requests.
    void buttonShake() { ++shakeCount; }
    int ShakeCount() const { return shakeCount; }

    static void describe(ClassBuilder<StageDeckPanel>& c);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    static inline StageDeckPanel* single = nullptr;
    int shakeCount = 0;
};

}  // namespace cg
