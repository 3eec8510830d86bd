#pragma once
// MainMenuPanel: the menu of the "Start" scene. For now a bare menu: a continue button (child
// "Continue", shown only when there is something to continue) and a button that starts the rogue
// run's first map (child "NewRun"). On its first frame it makes the save directories, records the
// save-format version in the profile and shows the win count.
#include "platform/behaviour.h"

namespace cg {

class MainMenuPanel : public Behaviour {
    CG_CLASS(MainMenuPanel, Behaviour)
  public:
    // The menu of the current "Start" scene, or nullptr.
    static MainMenuPanel* Single() { return single; }

    // Menu actions (bound to the buttons).
    void continueGame();
    void gotoRogue();
    // Records the current save-format version in the profile's version log.
    void enterGame();
    // Shows the continue button exactly when there is something to continue.
    void refreshContinueButton();

    static void describe(ClassBuilder<MainMenuPanel>& c);

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    static inline MainMenuPanel* single = nullptr;
};

}  // namespace cg
