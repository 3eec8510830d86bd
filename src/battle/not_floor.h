#pragma once
// NotFloor: every card, role, building, prop, food and enemy. The same object is a card in the
// deck, the piles or the hand, and a piece once it stands on the battlefield. Its power shows on
// it; a piece whose power an addPower brings to 0 dies.
//
// Display children under "SelfCanvas": "Power", "ExtraValue", "CountValue" and "Level" (with
// "LevelValue" and "LevelStar"), each showing its first text.
//
// Movement and grid entry (logicEnterGrid ... instantiateAndMoveToGrid) are in
// not_floor_movement.cpp; levels and level templates in not_floor_levels.cpp.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/grid_object.h"
#include "battle/not_floor_location.h"
#include "core/enums/camps.h"
#include "core/enums/touch_types.h"
#include "platform/pointer_input.h"
#include "platform/sprite_renderer.h"
#include "platform/trigger_area.h"

namespace cg {

class Flotage;
class NotFloorDrag;

class NotFloor : public GridObject, public PointerHandler, public TriggerHandler {
    CG_CLASS(NotFloor, GridObject)
  public:
    enum class ChangeWhatWhenAddLevel { extraValue = 0, recoverPower = 1 };
    struct LevelEntry {
        ChangeWhatWhenAddLevel key = ChangeWhatWhenAddLevel::extraValue;
        int value = 0;
        static void describe(RecordBuilder<LevelEntry>& r);
    };

    NotFloor();
    ~NotFloor() override;

    // Fields, in declaration order.
    float rarity = 0;
    int power = 1;
    int recoverPower = 0;
    float beDamagedAnimTime = 0.2f;
    bool isDeadAnim = true;
    bool isFadeOutAsyn = false;
    float deadRotateAngle = 0;
    bool isMoveable = true;
    bool isLimitCardCound = false;
    int limitCardCount = 0;
    bool isNeedHandboolItem = true;
    bool isBaseCard = false;
    int attackValue = 0;
    int defenceValue = 0;
    int extraValue = 0;
    bool isExtraValuePercent = false;
    bool isBlockEnemy = true;
    bool isBlockFriend = true;
    bool isFoldable = false;
    bool isBackToStageDeck = false;
    Weak<Flotage> powerFlotage;
    float worth = 1;
    bool isDerivant = false;
    std::vector<LevelEntry> changeStrategysWhenAddLevel_Entries;
    Weak<UiText> levelText;
    Weak<GameObject> levelStarGO;
    int letDontNextTurnOnDragCount = 0;
    Weak<GameObject> deadAudio;
    int letFlyCount = 0;
    Camps camp = Camps::Player;
    int energyCost = 0;
    bool isBanNatureDown = false;
    int selfEnergy = 1;
    int selfEnergyThisTurn = 0;
    int costPutEnergyOnPut = 1;
    bool isSleep = false;
    bool isFreeze = false;
    int ClickResistorCount = 0;
    float drawCardWeight = 0;
    std::map<ChangeWhatWhenAddLevel, int> ChangeStrategysWhenAddLevel;
    std::string IntroductionImagePrefabName = "IntroductionImage";

    // Camps.
    static bool isFriend(Camps a, Camps b) { return a == b; }
    static bool isOpponent(Camps a, Camps b) {
        return (a == Camps::Player && b == Camps::Enemy) || (a == Camps::Enemy && b == Camps::Player);
    }
    bool isFriend(Camps other) const { return isFriend(camp, other); }
    bool isOpponent(Camps other) const { return isOpponent(camp, other); }
    bool IsPlayerFollower() const { return camp == Camps::Player; }
    bool IsEnemy() const { return camp == Camps::Enemy; }
    bool IsNeutrality() const { return camp == Camps::Neutrality; }

    // Values.
    int Power() const { return power; }
    void setPower(int value);
    int RecoverPower() const { return recoverPower; }
    void setRecoverPower(int value) { recoverPower = value; }
    int OriRecoverPower() const;
    int ExtraValue() const { return extraValue; }
    void setExtraValue(int value);
    void setUseTimes(int value) override;
    int Level() const { return level; }
    void setLevel(int value);
    bool IsFullLevel() { return NextLevelPrefab() == nullptr; }
    int LimitCardCount() const { return limitCardCount; }
    void setLimitCardCount(int value) { limitCardCount = std::max(1, value); }
    float DrawCardWeight() const { return 10; }
    void setDrawCardWeight(float) {}
    float OriDrawCardWeight() const { return 50 / rarity; }
    int IntRarity() const { return static_cast<int>(rarity); }
    bool IsFly() const { return letFlyCount > 0; }
    bool IsNextTurnOnDrag() const { return letDontNextTurnOnDragCount == 0; }

    // Where the piece is.
    bool IsInBattleField() const override;
    // Nature-down pass: this piece, in the battlefield and away from its own cell, met another piece.
    void onTriggerEnter(TriggerArea& own, TriggerArea& other) override;
    bool IsInDeck() const;
    bool IsInCardsPanel() const;
    NotFloorLocation* location() const { return location_.get(); }
    void setLocation(std::unique_ptr<NotFloorLocation> location) { location_ = std::move(location); }
    void setLocationIfNotSameType(std::unique_ptr<NotFloorLocation> location);
    // The hand slot order when the piece lies in a hand slot, else -1.
    int CardGridOrder() const;
    // The pointer handler next to the piece (battle/input/not_floor_drag.h), or nullptr.
    NotFloorDrag* DragComp() const;

    // Neighbours (nothing beyond the grid).
    NotFloor* UpNotFloor() const;
    NotFloor* RightNotFloor() const;
    NotFloor* DownNotFloor() const;
    NotFloor* LeftNotFloor() const;
    std::vector<std::pair<Directions, NotFloor*>> AroundNotFloorMap() const;

    // Nature-down.
    bool CanNatureDown() const;
    bool IsDownBlocking() const { return IsCampDownBlocking(camp, gridPosition); }
    static bool IsCampDownBlocking(Camps camp, Vec2i cell);

    // Power changes and death.
    Task addPower(Weak<Entity> changer, int value, bool isNeedFlotage);
    Task addPower_NoDestroy(Weak<Entity> changer, int value, bool isNeedFlotage);
    Task addRecoverPower(Weak<Entity> changer, int addHowMany);
    Task levelUp(int delta);
    Task fadeOut();
    Task beDamagedAnim();
    Task ClickCoroutine();
    GameObject* creatIntrodutionImage(GameObject& parent);

    // Abilities.
    EntityAttachment* addAbility(const GameObject& objectTemplate) override;
    using Entity::addAbility;
    void removeAbility(EntityAttachment& ability) override;

    // Levels (not_floor_levels.cpp).
    Entity* getOneUpLevelPrefab(int level) override;

    // Movement and grid entry (not_floor_movement.cpp).
    void enterBattleField();
    void logicEnterGrid(Vec2i cell);
    void logicLeaveGrid();
    void enterAndSetToGrid(Vec2i cell) override;
    void restoreToGrid(Vec2i cell) override;
    NotFloor& instantiateToGrid(Vec2i cell, int count, bool isLogicEnter) const;
    Task instantiateAndMoveToGrid(Vec2 start, int count, Weak<Floor> dest) const;
    TaskHandle moveToFloor(int x, int y, bool isNotify, std::string_view trace = {});
    TaskHandle moveToFloor(Vec2i cell, bool isNotify, std::string_view trace = {});
    TaskHandle moveToFloor(int x, int y, float time, bool isNotify, std::string_view trace = {});
    TaskHandle moveToFloor(Vec2i cell, float time, bool isNotify, std::string_view trace = {});
    Task moveToFloor2(Vec2i cell, float time, bool isNotify);
    Task moveAndEnterFloor(Weak<Floor> floor, TouchTypes touchType);
    Task moveAndTouchSameXCard();
    TaskHandle randomMoveToAnotherVacantFloor(int radius);
    Task backToStageDeck();

    // Display texts (first text of each child under "SelfCanvas").
    UiText* PowerText() const { return canvasText("Power"); }
    UiText* ExtraValueText() const { return canvasText("ExtraValue"); }
    UiText* CountValueText() const { return canvasText("CountValue"); }
    UiText* LevelText();
    GameObject* LevelStarGO();

    Archive getArchive() override;
    void initializeByArchive(const Archive& archive) override;

    static void describe(ClassBuilder<NotFloor>& c);

  protected:
    void awake() override;
    void start() override;
    void beforeDestroyThis() override;
    void onTurnEnd();

  private:
    UiText* canvasText(std::string_view child) const;
    void addAbilityToUseGroup(EntityAttachment& ability);
    static Task moveToFloorCoroutine(Weak<NotFloor> self, Vec2i cell, float time, bool isNotify);
    // The same move when it announces nothing and takes no time: it ends at once.
    void moveToFloorAtOnce(Vec2i cell);
    // The arrival of a move: the logical entry into a cell that no other piece holds (an error
    // naming both pieces otherwise: callers make room first).
    void arriveAt(Vec2i cell);
    Entity* buildLevelVariant(int level);

    std::unique_ptr<NotFloorLocation> location_;
};

}  // namespace cg

namespace cg {
template <>
struct EnumInfo<NotFloor::ChangeWhatWhenAddLevel> {
    static constexpr std::string_view typeName = "ChangeWhatWhenAddLevel";
    static constexpr EnumEntry<NotFloor::ChangeWhatWhenAddLevel> entries[] = {
        {NotFloor::ChangeWhatWhenAddLevel::extraValue, "extraValue"},
        {NotFloor::ChangeWhatWhenAddLevel::recoverPower, "recoverPower"}};
};
}  // namespace cg
