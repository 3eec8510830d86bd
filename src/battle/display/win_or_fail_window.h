#pragma once
// WinOrFailWindow: the window that ends a battle (the win window when `isWinOrFailWindow`, else
// the fail window). The battle shows it (SceneController.YouWin and YouFail); each time it
// shows, it shows only the buttons that have somewhere to go:
//
//   nextStageButtonTrans    the next adventure stage, when the adventure has one
//   moreStageIsMakingTrans  the notice that more stages are coming (win, adventure without one)
//   reviveButtonTrans       fail window while the battle goes on (a revive chance was used)
//   restartButtonTrans      the battle again from its first turn, when the scene can be reloaded
//   menuButtonTrans         back to the main menu, when there is a main menu
//   quitButtonTrans         quit the game, when the front end can quit
//
// The shown buttons take the authored places of the buttons in that order, from the first
// authored place down, so a hidden button leaves no gap.
//
// The window is modal (a ModalPanel beside it keeps the board from taking input), so the battle
// takes no input behind it; the turn cycle itself takes no turn once the battle is won or lost.
#include <vector>

#include "battle/display/ui.h"
#include "platform/vec.h"

namespace cg {

class WinOrFailWindow : public UI {
    CG_CLASS(WinOrFailWindow, UI)
  public:
    bool isWinOrFailWindow = false;
    Weak<GameObject> nextStageButtonTrans;
    Weak<GameObject> moreStageIsMakingTrans;
    Weak<GameObject> reviveButtonTrans;
    Weak<GameObject> restartButtonTrans;
    Weak<GameObject> menuButtonTrans;
    Weak<GameObject> quitButtonTrans;
    int reviveSilverPrice = 200;  // carried, not charged

    // Enters the next adventure stage (when there is one).
    void NextAdventureStage();
    // Declares the battle lost and returns to the main menu.
    void failAndGotoStartScene();
    // Returns to the main menu (the win window's way back).
    void gotoStartScene();
    // Hides the window and gives the player 1 health.
    void revive();
    // The battle again from its first turn.
    void restart();
    // Ends the game.
    void quitGame();

    // Shows or hides each button by whether it has somewhere to go now.
    void showReachableButtons();

    static void describe(ClassBuilder<WinOrFailWindow>& c);

  protected:
    void onEnable() override;

  private:
    std::vector<Vec3> places_;  // the authored local positions of the buttons, in the order above
};

}  // namespace cg
