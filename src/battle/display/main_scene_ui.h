#pragma once
// MainSceneUI: the root of the battle display. It holds the display's parts (scene objects
// carrying the drawn components that front ends draw) and writes the texts the battle shows on
// them; the battle logic decides what to show and calls the writers below. It also owns the
// bookkeeping of the floating texts now shown (ExistingFlotages).
//
// Every frame the back key closes the modal panel on top (platform/modal_panel.h) when it may be
// closed so; with none showing it opens the pause panel while the player may act and the battle
// is still being fought.
#include <cstdint>
#include <string>

#include "battle/display/existing_flotages.h"
#include "battle/display/ui.h"
#include "platform/sprite_renderer.h"

namespace cg {

class PlayerHealthsPanel;
class WaveChangeHinter;

class MainSceneUI : public UI {
    CG_CLASS(MainSceneUI, UI)
  public:
    Weak<PlayerHealthsPanel> playerHealthsPanelSingle;
    Weak<UiText> putEnergyText;
    Weak<UiText> nextTurnButton_CopperCoinText;
    Weak<UiText> moveEnergyText;
    Weak<GameObject> maxPutEnergyGoUpHinter;
    Weak<UiText> maxPutEnergyGoUpHinterText;
    Weak<GameObject> changePutEnergyForetell;
    Weak<UiText> changePutEnergyForetellText;
    Weak<UiText> copperCoinText;
    Weak<GameObject> wavePanel;  // children "CurrentWaveCount" and "AllWaveCount"
    Weak<cg::WaveChangeHinter> waveChangeHinter;
    Weak<GameObject> flotagesTrans;
    Weak<GameObject> playerHinterPanelTrans;
    Weak<UiText> stageTitleText;
    Weak<GameObject> winWindow;
    Weak<GameObject> failWindow;
    Weak<GameObject> stopPanel;
    Weak<GameObject> energyPanel;
    // Panels of other parts of the game; typed by their classes once those exist.
    Weak<GameObject> deckPanelSingle;
    Weak<GameObject> stageDeckPanelSingle;
    Weak<GameObject> deckButtonTrans;
    Weak<GameObject> rewardPanelSingle;
    Weak<GameObject> selectCardPanelSingle;
    Weak<GameObject> relicPanelSingle;
    Weak<GameObject> handbookPanelSingle;
    Weak<GameObject> panelCloserIns;
    Weak<GameObject> gameIntroductions;

    // The behaviour on the scene object named "MainSceneUI" of the active scene, found on first
    // use and kept while it lives; nullptr when there is none.
    static MainSceneUI* Single();

    PlayerHealthsPanel* PlayerHealthsPanelSingle() const { return playerHealthsPanelSingle.get(); }
    UiText* PutEnergyText() const { return putEnergyText.get(); }
    UiText* NextTurnButton_CopperCoinText() const { return nextTurnButton_CopperCoinText.get(); }
    UiText* MoveEnergyText() const { return moveEnergyText.get(); }
    GameObject* MaxPutEnergyGoUpHinter() const { return maxPutEnergyGoUpHinter.get(); }
    UiText* MaxPutEnergyGoUpHinterText() const { return maxPutEnergyGoUpHinterText.get(); }
    GameObject* ChangePutEnergyForetell() const { return changePutEnergyForetell.get(); }
    UiText* ChangePutEnergyForetellText() const { return changePutEnergyForetellText.get(); }
    UiText* CopperCoinText() const { return copperCoinText.get(); }
    GameObject* WavePanel() const { return wavePanel.get(); }
    UiText* CurrentWaveCountText() const { return wavePanelText("CurrentWaveCount"); }
    UiText* AllWaveCountText() const { return wavePanelText("AllWaveCount"); }
    cg::WaveChangeHinter* WaveChangeHinter() const { return waveChangeHinter.get(); }
    GameObject* FlotagesTrans() const { return flotagesTrans.get(); }
    GameObject* PlayerHinterPanelTrans() const { return playerHinterPanelTrans.get(); }
    UiText* StageTitleText() const { return stageTitleText.get(); }
    GameObject* WinWindow() const { return winWindow.get(); }
    GameObject* FailWindow() const { return failWindow.get(); }
    GameObject* StopPanel() const { return stopPanel.get(); }
    GameObject* EnergyPanel() const { return energyPanel.get(); }
    GameObject* DeckPanelSingle() const { return deckPanelSingle.get(); }
    GameObject* StageDeckPanelSingle() const { return stageDeckPanelSingle.get(); }
    GameObject* DeckButtonTrans() const { return deckButtonTrans.get(); }
    GameObject* RewardPanelSingle() const { return rewardPanelSingle.get(); }
    GameObject* SelectCardPanelSingle() const { return selectCardPanelSingle.get(); }
    GameObject* RelicPanelSingle() const { return relicPanelSingle.get(); }
    GameObject* HandbookPanelSingle() const { return handbookPanelSingle.get(); }
    GameObject* PanelCloserIns() const { return panelCloserIns.get(); }
    GameObject* GameIntroductions() const { return gameIntroductions.get(); }

    ExistingFlotages& ExistingFlotagesMap() { return existingFlotages_; }

    // Writers of the texts. Put energy: the value, and on the give-up button the copper that
    // giving up pays with its sign, "+0" for 0. Giving up ends the turn and is paid on the energy
    // the new turn restores, so the caller passes the maximum put energy x the copper value.
    void showPutEnergy(int putEnergy, std::int64_t giveUpCopper);
    // Move energy went from oldValue to newValue: a floating text "Flotage_Middle" at the move
    // energy text ("+" and the gain in green, or the negative change in red), then the value.
    void showMoveEnergy(int oldValue, int newValue);
    // The banner with the new maximum put energy, shown.
    void showMaxPutEnergyGoUp(int maxPutEnergy);
    // The put-cost foretell while a card is dragged: "-" and the card's put cost; and hiding it.
    void showChangePutEnergyForetell(int costPutEnergyOnPut);
    void closeChangePutEnergyForetell();
    void showCopperCoin(int copperCoin);
    void showCurrentWaveCount(int currentWaveOrder);
    void showAllWaveCount(int waveCount);
    void showStageTitle(std::string title);
    // Opens the pause panel.
    void openStopPanel();

    static void describe(ClassBuilder<MainSceneUI>& c);

  protected:
    void update() override;

  private:
    UiText* wavePanelText(std::string_view child) const;

    ExistingFlotages existingFlotages_;
};

}  // namespace cg
