#pragma once
// SceneController: the battle scene controller on the stage. It holds the stage's authored
// numbers (grid size, energies, waves, rewards), answers grid queries over the floor grid and
// the piece grid, generates grid objects, owns the calculators, and decides whether a card may
// be put or a piece moved (the put and move rules with the two energies).
//
// The stage's children: "Floors" (FloorsController and every Floor), "NotFloors"
// (NotFloorsController and every piece on the battlefield) and "GameIntroductions".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/calculaters.h"
#include "battle/rules/move_success_info.h"
#include "battle/rules/put_card_success_info.h"
#include "core/enums/battle_phases.h"
#include "core/extension.h"
#include "platform/asset.h"
#include "platform/prefab_ref.h"
#include "platform/random.h"

namespace cg {

class BattleFieldController;
class CoroutineNotifier;
class Floor;
class NotFloor;
class GridObject;
class GetGameItemStrategy;
class EnemyWave;

class SceneController : public Extension {
    CG_CLASS(SceneController, Extension)
  public:
    SceneController();
    ~SceneController() override;

    // Authored numbers of the stage (declaration order).
    int xColumn = 0;
    int yRow = 0;
    Weak<GameObject> cardsPanelSingle;  // the hand's scene object (the hand is built elsewhere)
    Weak<GameObject> columnMessageIconsTrans;
    int enemyMaxTotalWorthEveryTurn = 0;
    float enemyMaxTotalWorthEveryTurn_AddPercentEveryWave = 0;
    bool isCannotSave = false;
    PrefabRef<NotFloor> baseCard;
    int silverCoinReward_Fail = 100;
    int silverCoinReward_Win = 100;
    int moveEnergy = 0;
    int putEnergy = 0;
    int maxPutEnergy = 1;
    Weak<GetGameItemStrategy> readyNFEE;
    Weak<GetGameItemStrategy> readyEnemy;
    std::vector<std::shared_ptr<Asset>> waves;
    PrefabRef<NotFloor> boss;
    int waveIntervalTurnCount = 0;
    std::vector<PrefabRef<NotFloor>> mustNotFloorInInterval;
    int nowWaveIntervalTurnCount = 3;
    int currentWaveOrder = 0;
    int createdNotFloorCountAfter = 0;
    int createdNotFloorCountStart = 0;
    float enemyPowerRisePercent = 0.1f;
    float enemyPowerRisePercentEveryWave = 0.1f;
    Weak<NotFloor> dragging;
    int dragPutSupporterCount = 0;
    int turnCount = -1;
    bool isBossAppear = false;
    int copperReward = 100;
    int finalEnemyAppearTurnOrder = 0;
    int putEnergyCopperValue = 5;
    int wave0EnemyTurnCount = 0;
    BattlePhases battlePhase = BattlePhases::Continue;
    bool isNextTurnCoroExisting = false;
    int costSilverToRiviveChanceCount = 0;

    // The live controller, or nullptr.
    static SceneController* SC() { return singletonSceneController; }

    Random& RandomValueGenerator() { return randomValueGenerator; }
    Calculaters& CalculatersMap() { return calculaters; }

    // Children of the stage and counts.
    GameObject* FloorsParentTrans() const { return gameObject().findChild("Floors"); }
    GameObject* NotFloorsParentTrans() const { return gameObject().findChild("NotFloors"); }
    GameObject* GameIntroductions() const { return gameObject().findChild("GameIntroductions"); }
    int FloorCount() const;
    int NotFloorCount() const;
    std::vector<int> ColumnOrders() const;
    std::vector<int> ActiveColumnsCopy() const;
    int WaveCount() const { return static_cast<int>(waves.size()); }
    int SurplusWaveCount() const { return std::max(0, WaveCount() + 1 - currentWaveOrder); }
    std::shared_ptr<Asset> CurrentWave() const;
    std::shared_ptr<Asset> FinalWave() const { return waves.empty() ? nullptr : waves.back(); }
    int CurrentEnemyCount() const;
    int CurrentEnemyRoleCount() const;
    int CreatedNotFloorCount() const { return createdNotFloorCountStart + createdNotFloorCountAfter; }
    bool IsThisStageHaveBoss() const { return static_cast<bool>(boss); }
    bool IsCanDragPut() const { return dragPutSupporterCount > 0; }
    int DragPutSupporterCount() const { return dragPutSupporterCount; }
    void setDragPutSupporterCount(int value) { dragPutSupporterCount = value; }
    int AddCopperValueWhenManualNextTurn() const { return putEnergyCopperValue * putEnergy; }
    CoroutineNotifier* GlobalGameEventsNotifier() const;

    // Grid queries: nothing outside the grids, never a failure.
    Floor* getFloor(int x, int y) const;
    Floor* getFloor(Vec2i cell) const { return getFloor(cell.x, cell.y); }
    NotFloor* getNotFloor(int x, int y) const;
    NotFloor* getNotFloor(Vec2i cell) const { return getNotFloor(cell.x, cell.y); }
    // The world point the camera looks at so the board sits in the middle of the view.
    Vec2 boardViewCentre() const;
    // Moves the stage's camera to that point, and the display beside it along with it.
    void centreViewOnBoard();
    std::vector<Floor*> getFloorRow(int y) const;
    std::vector<NotFloor*> getNotFloorRow(int y) const;
    std::vector<Floor*> getFloorColumn(int x) const;
    std::vector<NotFloor*> getNotFloorColumn(int x) const;
    // Every piece template the stage's enemy strategy can give, in its order.
    std::vector<const Template*> getAllEnemiesThisStage() const;
    bool isHaveGrid(Vec2i cell) const {
        return cell.x >= 0 && cell.x < xColumn && cell.y >= 0 && cell.y < yRow;
    }
    // A floor under "Floors", else a piece under "NotFloors", the deck, the draw pile and the
    // discard pile, by its scene object name.
    GridObject* getByGameObjectName(std::string_view name) const;

    // Generation: instantiate the template at the scene root, then let it enter the grid.
    GridObject& generateGridObjectToGrid(Vec2i cell, const Template& prefab);
    GridObject& generateGridObjectToGrid(int x, int y, const Template& prefab) {
        return generateGridObjectToGrid(Vec2i{x, y}, prefab);
    }
    GridObject& generateGridObjectToGrid(Vec2i cell, std::string_view templateName);
    GridObject& generateGridObjectToGrid(int x, int y, std::string_view templateName) {
        return generateGridObjectToGrid(Vec2i{x, y}, templateName);
    }
    GridObject& generateAndInitialize(Vec2i cell, const Template& prefab, const Archive& archive);
    GridObject& generateAndInitialize(int x, int y, const Template& prefab, const Archive& archive) {
        return generateAndInitialize(Vec2i{x, y}, prefab, archive);
    }
    GridObject& generateAndInitialize(Vec2i cell, std::string_view templateName, const Archive& archive);
    GridObject& generateAndInitialize(int x, int y, std::string_view templateName, const Archive& archive) {
        return generateAndInitialize(Vec2i{x, y}, templateName, archive);
    }

    // The restore of a snapshot's floor or piece: made from the template named by the record's
    // "PrefabName" at its "gridPosition", then set from the record (GridObject::restoreToGrid).
    GridObject& restoreGridObject(const Archive& archive);

    // Put and move rules.
    PutCardSuccessInfo isCardCanPutOnDestFloor(NotFloor& card, Floor& dest);
    PutCardSuccessInfo isNotFloorCanPutOnFloor_HintIfFail(NotFloor& card, Floor& dest);
    int moveEnergyCostWhenPut(NotFloor&, Floor&) const { return 0; }
    MoveSuccessInfo isNotFloorCanMoveOnFloor(NotFloor& piece, Floor& dest);
    int moveEnergyCostWhenMove(NotFloor& who, Floor* from, Floor& dest);
    // The cost before the calculators: the grid distance, or 1 for a flyer that moves at all.
    static int baseMoveEnergyCost(const NotFloor& who, const Floor* from, const Floor& dest);
    // Whether a move-cost calculator may answer for the piece moving onto the floor (when none
    // does, the cost is the base cost).
    bool mayCalculatersAnswerMove(const NotFloor& who, const Floor& dest) const;

    // Calculators.
    void addCalculater(EventEnums key, int order, Calculater callback) {
        calculaters.add(key, order, std::move(callback));
    }
    void removeCalculater(EventEnums key, int order, const Calculater& callback) {
        calculaters.remove(key, order, callback);
    }
    void notifyCalculater(EventEnums key, EventData& record) { calculaters.notify(key, record); }

    // Energies.
    int PutEnergy() const { return putEnergy; }
    void setPutEnergy(int value);
    int MoveEnergy() const { return moveEnergy; }
    void setMoveEnergy(int value);
    int MaxPutEnergy() const { return maxPutEnergy; }
    void setMaxPutEnergy(int value) { maxPutEnergy = value; }
    void addMaxPutEnergy(int n);
    void recovePutEnergy() { setPutEnergy(maxPutEnergy); }
    Task addPutEnergy(int n);
    int PutEnergyCopperValue() const { return putEnergyCopperValue; }
    void setPutEnergyCopperValue(int value);

    // The turn cycle, the waves, win and fail (scene_controller_turns.cpp).
    TaskHandle letNextTurn();
    void gameStart();
    Task nextTurn();
    Task turnBeginCoro();
    void checkWin();
    void YouWin();
    void YouFail();
    bool IsEnemyOver() const;
    void addCurrentWaveOrder(int howMany, bool isNotify);
    void addCurrentWaveOrder1AndNotify();
    void recoverSelfEnergy();
    Task notFloorOverlap(Weak<NotFloor> from, Weak<NotFloor> to, Vec2i cell);

    // Touch and exchange (scene_controller_exchange.cpp).
    // The player's move of `from` onto `toFloor`: enemies stay put, the move rules decide, the
    // move energy is paid, then the exchange runs; the win test follows.
    Task ManualExchangeNotFloors(Weak<NotFloor> from, Weak<Floor> toFloor);
    // `from` travels to the floor and touches the piece standing there, if any; what the touch
    // left decides whether `from` takes the floor (and the other piece its old one) or goes back.
    Task ExchangeNotFloors(Weak<NotFloor> from, Weak<Floor> toFloor);
    // Swaps whatever stands on the two cells, without a touch; the grid-move events of both
    // follow once both have arrived.
    Task ExchangeNotFloorsButNoTouch(Vec2i a, Vec2i b);
    // The current wave as a wave, or nullptr.
    EnemyWave* CurrentEnemyWave() const;
    // The battlefield snapshot in memory, and that snapshot written to the first-turn file.
    virtual void collectBattlefieldData();
    virtual void collectAndSaveFirstTurnBattlefieldData();

    // Virtual operations of the mode controllers.
    virtual int EnterCount() const { return 0; }
    virtual void setEnterCount(int) {}
    virtual BattleFieldController* getMapStageUI() { return nullptr; }
    virtual int SilverCoinReward_Fail() const { return silverCoinReward_Fail; }
    virtual void setSilverCoinReward_Fail(int value) { silverCoinReward_Fail = value; }
    // The next map a rogue controller names; nothing for every other kind of controller.
    virtual std::string NextMapPrefabName() const { return {}; }
    virtual int SilverCoinReward_Win() const { return silverCoinReward_Win; }
    virtual void setSilverCoinReward_Win(int value) { silverCoinReward_Win = value; }

    // Extension keys plus "CardsPanel", "FloorsController" and "NotFloorsController".
    Archive getArchive() override;
    void initializeByArchive(const Archive& archive) override;

    static void describe(ClassBuilder<SceneController>& c);

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    // The stage keeps its template's scene object name.
    void setGameObjectName() override {}
    virtual Task gameStartCoro();
    virtual void handleDataOnWin();
    virtual void handleDataOnFail();

  private:
    // What the base archive leaves out and a continued battle needs to play on as it would have:
    // the generator's state, each wave's start turn and the enemy budget carried over.
    Archive progressArchive();
    void restoreRandom(const Archive& progress);
    void restoreProgress(const Archive& progress);
    Task startTouchAuthoredOverlap(Weak<NotFloor> onCell, Weak<NotFloor> arriving);

    static inline SceneController* singletonSceneController = nullptr;
    Random randomValueGenerator;
    Calculaters calculaters;
    // The saved progress, applied on the first frame once the waves are this battle's copies.
    std::optional<Archive> savedProgress_;
};

}  // namespace cg
