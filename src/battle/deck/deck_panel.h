#pragma once
// DeckPanel: the run's deck on the battle interface. The deck cards are the pieces that are
// direct children of deckTrans, in child order; each lies in the deck (NotFloorInDeck). Every
// change of the deck is written to a text log for diagnostics; the log is cleared on the panel's
// first frame.
#include <functional>
#include <string>
#include <vector>

#include "core/extension.h"

namespace cg {

class NotFloor;
class Template;

class DeckPanel : public Extension {
    CG_CLASS(DeckPanel, Extension)
  public:
    DeckPanel();
    ~DeckPanel() override;

    Weak<GameObject> deckTrans;

    // The live panel, or nullptr.
    static DeckPanel* Single() { return single; }
    static GameObject* DeckTrans();
    // The deck cards; empty without a panel.
    static std::vector<NotFloor*> DeckCards();

    // A copy of the template in the deck at local (0, 0, 0); nullptr (with a warning) without a
    // panel. A template that carries no piece is an error.
    static NotFloor* createAndAddDeckCard(const Template& cardPrefab);
    static std::vector<NotFloor*> createAndAddDeckCards(const std::vector<const Template*>& cardPrefabs);
    // The same, placed at the start position, with the hint "已添加".
    static NotFloor* createAndAddDeckCardAndFly(const Template& cardPrefab, Vec2 startFlyPosition);
    // Detaches and destroys a deck card; a card not in the deck logs "要移除的卡不存在" and gives false.
    static bool remove(NotFloor& deckCard);

    // The log; `isRemove` clears it after reading.
    static std::string getOrRemoveDeckCardLog(bool isRemove = false);
    // The rogue map's order among all stages, for the log line at game start. Unset: no line.
    static inline std::function<int()> stageOrderInAllStage;

    void OnGameStart();

    // The Extension record plus "DeckCards": the record of every deck card, in deck order.
    Archive getArchive() override;
    // Restores the Extension record and rebuilds the deck from "DeckCards" (each card from the
    // template named by its "PrefabName"); every template is checked before the deck changes.
    void initializeByArchive(const Archive& archive) override;

    static void describe(ClassBuilder<DeckPanel>& c);

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    GameObject& container();

    static inline DeckPanel* single = nullptr;
    static inline std::string deckCardLog;
};

}  // namespace cg
