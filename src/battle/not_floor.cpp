/*
 * Keeps the state of a piece apart from its movement: publishes its fields, sets it up, keeps the
 * numbers drawn on it in step with its values, and runs its damage, death, level and click
 * sequences. Setters such as setPower and setLevel change a value and its text at once and
 * announce nothing. The Task methods that change a value record the change in an event and then
 * wait for the listeners. A listener may destroy the piece during that wait, so code that goes on
 * afterwards tests a weak reference first. Death runs from addPower through OnDead into fadeOut.
 */
#include "battle/not_floor.h"

#include <algorithm>

#include "battle/battle_tasks.h"
#include "battle/display/camp_mark.h"
#include "battle/display/flotage.h"
#include "battle/events/click_event.h"
#include "battle/events/data_change_event.h"
#include "battle/events/dead_event.h"
#include "battle/events/level_up_event.h"
#include "battle/input/not_floor_drag.h"
#include "battle/not_floors_controller.h"
#include "battle/scene_controller.h"
#include "core/battle_durations.h"
#include "core/entity_attachment.h"
#include "core/resource_loader.h"
#include "core/utility/saturating.h"
#include "events/player_control_hold.h"
#include "platform/clone.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/record_info.h"
#include "core/authored_limits.h"

namespace cg {

CG_DEFINE_CLASS(NotFloor)

void NotFloor::LevelEntry::describe(RecordBuilder<LevelEntry>& r) {
    r.name("ChangeWhatWhenAddLevelEntry").field("key", &LevelEntry::key).field("value", &LevelEntry::value);
}

NotFloor::NotFloor() = default;
NotFloor::~NotFloor() = default;

// The order follows the field declarations in the header, and each range belongs to the field
// named just before it. ChangeStrategysWhenAddLevel is left out because awake rebuilds it from
// changeStrategysWhenAddLevel_Entries.
void NotFloor::describe(ClassBuilder<NotFloor>& c) {
    using N = NotFloor;
    c.privateField("rarity", &N::rarity)
        .privateField("power", &N::power)
        .range(0, authored::kMaxAmount)
        .privateField("recoverPower", &N::recoverPower)
        .range(0, authored::kMaxAmount)
        .privateField("beDamagedAnimTime", &N::beDamagedAnimTime)
        .privateField("isDeadAnim", &N::isDeadAnim)
        .privateField("isFadeOutAsyn", &N::isFadeOutAsyn)
        .privateField("deadRotateAngle", &N::deadRotateAngle)
        .privateField("isMoveable", &N::isMoveable)
        .privateField("isLimitCardCound", &N::isLimitCardCound)
        .privateField("limitCardCount", &N::limitCardCount)
        .range(0, authored::kMaxAmount)
        .privateField("isNeedHandboolItem", &N::isNeedHandboolItem)
        .privateField("isBaseCard", &N::isBaseCard)
        .privateField("attackValue", &N::attackValue)
        .range(-authored::kMaxAmount, authored::kMaxAmount)
        .privateField("defenceValue", &N::defenceValue)
        .range(-authored::kMaxAmount, authored::kMaxAmount)
        .privateField("extraValue", &N::extraValue)
        .range(-authored::kMaxAmount, authored::kMaxAmount)
        .privateField("isExtraValuePercent", &N::isExtraValuePercent)
        .privateField("isBlockEnemy", &N::isBlockEnemy)
        .privateField("isBlockFriend", &N::isBlockFriend)
        .privateField("isFoldable", &N::isFoldable)
        .privateField("isBackToStageDeck", &N::isBackToStageDeck)
        .privateField("powerFlotage", &N::powerFlotage)
        .privateField("worth", &N::worth)
        .range(0, authored::kMaxAmount)
        .privateField("isDerivant", &N::isDerivant)
        .privateField("changeStrategysWhenAddLevel_Entries", &N::changeStrategysWhenAddLevel_Entries)
        .privateField("levelText", &N::levelText)
        .privateField("levelStarGO", &N::levelStarGO)
        .privateField("letDontNextTurnOnDragCount", &N::letDontNextTurnOnDragCount)
        .privateField("deadAudio", &N::deadAudio)
        .privateField("letFlyCount", &N::letFlyCount)
        .privateField("camp", &N::camp)
        .privateField("energyCost", &N::energyCost)
        .privateField("isBanNatureDown", &N::isBanNatureDown)
        .privateField("selfEnergy", &N::selfEnergy)
        .range(0, authored::kMaxAmount)
        .privateField("selfEnergyThisTurn", &N::selfEnergyThisTurn)
        .privateField("costPutEnergyOnPut", &N::costPutEnergyOnPut)
        .privateField("isSleep", &N::isSleep)
        .privateField("isFreeze", &N::isFreeze)
        .privateField("ClickResistorCount", &N::ClickResistorCount)
        .privateField("drawCardWeight", &N::drawCardWeight)
        .privateField("IntroductionImagePrefabName", &N::IntroductionImagePrefabName);
    c.property("Power", &N::Power, &N::setPower)
        .property("RecoverPower", &N::RecoverPower, &N::setRecoverPower)
        .property("OriRecoverPower", &N::OriRecoverPower)
        .property("ExtraValue", &N::ExtraValue, &N::setExtraValue)
        .property("Level", &N::Level, &N::setLevel)
        .property("IsFullLevel", &N::IsFullLevel)
        .property("LimitCardCount", &N::LimitCardCount, &N::setLimitCardCount)
        .property("DrawCardWeight", &N::DrawCardWeight, &N::setDrawCardWeight)
        .property("OriDrawCardWeight", &N::OriDrawCardWeight)
        .property("IntRarity", &N::IntRarity)
        .property("IsFly", &N::IsFly)
        .property("IsNextTurnOnDrag", &N::IsNextTurnOnDrag)
        .property("IsPlayerFollower", &N::IsPlayerFollower)
        .property("IsEnemy", &N::IsEnemy)
        .property("IsNeutrality", &N::IsNeutrality)
        .property("IsInBattleField", &N::IsInBattleField)
        .property("IsInDeck", &N::IsInDeck)
        .property("IsInCardsPanel", &N::IsInCardsPanel)
        .property("CanNatureDown", &N::CanNatureDown)
        .property("IsDownBlocking", &N::IsDownBlocking)
        .property("UpNotFloor", &N::UpNotFloor)
        .property("RightNotFloor", &N::RightNotFloor)
        .property("DownNotFloor", &N::DownNotFloor)
        .property("LeftNotFloor", &N::LeftNotFloor);
    c.operation("OnTurnEnd", &N::onTurnEnd);
}

void NotFloor::awake() {
    GridObject::awake();
    setLevel(level);
    // This flotage is the model that addPower_NoDestroy copies to show a change, so the model
    // itself is hidden.
    if (Flotage* f = powerFlotage.get()) f->gameObject().setActive(false);
    selfEnergyThisTurn = selfEnergy;
    for (EntityAttachment* ability : Abilities()) addAbilityToUseGroup(*ability);
    // The starting power is recoverPower, whatever the power field holds: with power 1 and
    // recoverPower 5 the piece starts at 5.
    setPower(recoverPower);
    ChangeStrategysWhenAddLevel.clear();
    for (const LevelEntry& e : changeStrategysWhenAddLevel_Entries)
        ChangeStrategysWhenAddLevel[e.key] = e.value;
    // A piece with level entries keeps the level from its field and has its higher levels built
    // from its own template, so the search by template name below does not apply to it.
    if (!ChangeStrategysWhenAddLevel.empty()) return;
    // Must come before the loop, which counts from this level; getOneUpLevelPrefab also compares
    // its argument with it.
    setLevel(tryToGetLevelByName(prefabName));
    // The highest level whose template exists, counting up from this one.
    int highest = level;
    // Stops at the first gap: from level 1 with templates for 2, 3 and 5, the highest is 3. Level
    // 9 is the last one tried.
    for (int l = level + 1; l <= 9; ++l) {
        if (!getOneUpLevelPrefab(l)) break;
        highest = l;
    }
    setMaxLevel(highest);
}

void NotFloor::start() {
    GridObject::start();
    if (IsThisDestroyed()) return;
    setExtraValue(extraValue);
    addCampMark(gameObject(), camp);
}

void NotFloor::beforeDestroyThis() {
    GridObject::beforeDestroyThis();
    // Frees the cell the piece stands in. For a card in no cell this has no effect, because
    // logicLeaveGrid first compares the grid's record with this piece.
    logicLeaveGrid();
}

void NotFloor::onTurnEnd() {
    ++existingTurnCount;
    if (location_) ++location_->stayTurnCount;
}

UiText* NotFloor::canvasText(std::string_view child) const {
    GameObject* canvas = SelfCanvasTrans();
    GameObject* holder = canvas ? canvas->findChild(child) : nullptr;
    return holder ? holder->getBehaviourInChildren<UiText>(true) : nullptr;
}

UiText* NotFloor::LevelText() {
    if (!levelText)
        if (GameObject* canvas = SelfCanvasTrans())
            if (GameObject* value = canvas->find("Level/LevelValue"))
                levelText = value->getBehaviour<UiText>();
    return levelText.get();
}

GameObject* NotFloor::LevelStarGO() {
    if (!levelStarGO) {
        GameObject* canvas = SelfCanvasTrans();
        GameObject* star = canvas ? canvas->find("Level/LevelStar") : nullptr;
        if (!star) star = gameObject().findChild("LevelStar");
        levelStarGO = star;
    }
    return levelStarGO.get();
}

// Stores and shows the power without an event and without a death check; those belong to
// addPower_NoDestroy and addPower. A value below 0 is stored as 0, which is why addPower can test
// for exactly 0.
void NotFloor::setPower(int value) {
    if (isThisDestroyed) return;
    power = std::max(0, value);
    if (UiText* text = PowerText()) text->text = std::to_string(power);
}

int NotFloor::OriRecoverPower() const {
    const Extension* prefab = Prefab();
    auto* piece = dynamic_cast<const NotFloor*>(prefab);
    return piece ? piece->recoverPower : recoverPower;
}

void NotFloor::setExtraValue(int value) {
    // The cap holds for percentages and has no lower counterpart: 130 becomes 100 and shows as
    // "100%", -20 stays -20, and a plain 130 stays 130.
    if (isExtraValuePercent && value > 100) value = 100;
    extraValue = value;
    if (UiText* text = ExtraValueText())
        text->text = std::to_string(value) + (isExtraValuePercent ? "%" : "");
}

void NotFloor::setUseTimes(int value) {
    useTimes = value;
    if (useTimes <= 0) {
        destroyGameObject();
        return;
    }
    if (UiText* text = CountValueText()) {
        text->text = "×" + std::to_string(useTimes);
        text->gameObject().setActive(useTimes > 1);
    }
}

void NotFloor::setLevel(int value) {
    level = std::max(1, value);
    if (UiText* text = LevelText()) text->text = std::to_string(level);
    // camp is read at this moment, so a later change of camp shows only after the next setLevel.
    bool shown = camp == Camps::Player && level > 1;
    if (GameObject* canvas = SelfCanvasTrans())
        if (GameObject* display = canvas->findChild("Level")) display->setActive(shown);
    if (GameObject* star = LevelStarGO()) star->setActive(shown);
}

// Decided by the parent object, not by location_, so the answer changes at the moment
// enterBattleField sets the parent, whether or not the piece has a cell yet.
bool NotFloor::IsInBattleField() const {
    SceneController* sc = SceneController::SC();
    GameObject* parent = gameObject().parent();
    return sc && parent && parent == sc->NotFloorsParentTrans();
}

bool NotFloor::IsInDeck() const {
    return dynamic_cast<NotFloorInDeck*>(location_.get()) != nullptr;
}

bool NotFloor::IsInCardsPanel() const {
    return dynamic_cast<NotFloorInCardsPanel*>(location_.get()) != nullptr;
}

int NotFloor::CardGridOrder() const {
    auto* slot = dynamic_cast<NotFloorInCardsPanel*>(location_.get());
    return slot ? slot->CardGridOrder : -1;
}

NotFloorDrag* NotFloor::DragComp() const {
    return gameObject().getBehaviour<NotFloorDrag>();
}

// Keeps the present location when the new one is of the same class, so stayTurnCount goes on
// counting; the new object is then dropped with everything in it, including a different
// CardGridOrder. An empty argument clears the location.
void NotFloor::setLocationIfNotSameType(std::unique_ptr<NotFloorLocation> location) {
    if (location_ && location) {
        const NotFloorLocation& now = *location_;
        const NotFloorLocation& next = *location;
        if (typeid(now) == typeid(next)) return;
    }
    location_ = std::move(location);
}

NotFloor* NotFloor::UpNotFloor() const {
    SceneController* sc = SceneController::SC();
    return sc ? sc->getNotFloor(gridPosition.x, gridPosition.y + 1) : nullptr;
}
NotFloor* NotFloor::RightNotFloor() const {
    SceneController* sc = SceneController::SC();
    return sc ? sc->getNotFloor(gridPosition.x + 1, gridPosition.y) : nullptr;
}
NotFloor* NotFloor::DownNotFloor() const {
    SceneController* sc = SceneController::SC();
    return sc ? sc->getNotFloor(gridPosition.x, gridPosition.y - 1) : nullptr;
}
NotFloor* NotFloor::LeftNotFloor() const {
    SceneController* sc = SceneController::SC();
    return sc ? sc->getNotFloor(gridPosition.x - 1, gridPosition.y) : nullptr;
}

std::vector<std::pair<Directions, NotFloor*>> NotFloor::AroundNotFloorMap() const {
    return {{Directions::Up, UpNotFloor()},
            {Directions::Right, RightNotFloor()},
            {Directions::Down, DownNotFloor()},
            {Directions::Left, LeftNotFloor()}};
}

bool NotFloor::CanNatureDown() const {
    if (isBanNatureDown || selfEnergyThisTurn <= 0 || isFreeze) return false;
    return !IsDownBlocking();
}

// Looks down the column from the cell below. An empty cell or the bottom edge means free. A friend
// with isBlockFriend blocks outright; otherwise the answer is the one for the friend's own cell.
// An opponent with isBlockEnemy blocks unless it can go down itself. Neutral pieces and other
// opponents are passed over. Take a player piece at (2,3), a blocking enemy at (2,2) and nothing
// at (2,1): an enemy that has energy and is neither banned nor frozen gives false, a frozen one
// gives true.
bool NotFloor::IsCampDownBlocking(Camps camp, Vec2i cell) {
    if (camp == Camps::Neutrality) return false;
    SceneController* sc = SceneController::SC();
    if (!sc) return false;
    for (int y = cell.y - 1; y >= 0; --y) {
        NotFloor* below = sc->getNotFloor(cell.x, y);
        if (!below) return false;
        if (below->camp == camp) return below->isBlockFriend || IsCampDownBlocking(camp, {cell.x, y});
        // CanNatureDown leads back here from the lower piece's own gridPosition, so the recursion
        // ends as long as that position matches its cell in the grid.
        if (isOpponent(camp, below->camp) && below->isBlockEnemy) return !below->CanNatureDown();
    }
    return false;
}

Task NotFloor::addPower_NoDestroy(Weak<Entity> changer, int value, bool isNeedFlotage) {
    if (isThisDestroyed || value == 0) co_return;
    Weak<NotFloor> self = this;
    auto record = std::make_shared<DataChangeEvent>();
    record->ChangeType = DataChangeTypes::Power;
    record->OriValue = power;
    record->FreshValue = saturatingAdd(power, value);
    record->OfWho = this;
    record->Changer = changer;
    // Calculators run before the power is set, and the power is taken from FreshValue afterwards,
    // so what they leave in the record counts.
    if (SceneController* sc = SceneController::SC())
        sc->notifyCalculater(EventEnums::CalculatePowerChange, *record);
    setPower(record->FreshValue);
    co_await BattleTasks::notify(EventEnums::DC_Power, record);
    if (!self || !isNeedFlotage) co_return;
    // Worked out from the record and not from the clamped power: with power 3 and value -5,
    // FreshValue is -2, the piece shows 0 and the flotage shows -5.
    int change = saturatingAdd(record->FreshValue, -record->OriValue);
    Flotage* model = powerFlotage.get();
    if (!model || !model->gameObject().parent()) co_return;
    GameObject& copy = instantiate(model->gameObject(), *model->gameObject().parent());
    if (Flotage* f = copy.getBehaviour<Flotage>())
        if (UiText* text = f->FlotageText()) {
            text->color = change <= 0 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
            text->text = (change > 0 ? "+" : "") + std::to_string(change);
        }
    copy.setActive(true);
}

Task NotFloor::addPower(Weak<Entity> changer, int value, bool isNeedFlotage) {
    Weak<NotFloor> self = this;
    co_await startTask(addPower_NoDestroy(changer, value, isNeedFlotage), "addPower_NoDestroy");
    // self must be tested first, since the other tests read members. A change of 0 does not kill a
    // piece that already stands at 0.
    if (!self || isThisDestroyed || value == 0 || power != 0) co_return;
    // Such a piece goes to the discard pile instead of dying, so no OnDead is sent for it.
    if (IsPlayerFollower() && isBackToStageDeck) {
        co_await startTask(backToStageDeck(), "backToStageDeck");
        co_return;
    }
    auto dead = std::make_shared<DeadEvent>();
    dead->Changer = changer;
    dead->WhoDead = this;
    co_await BattleTasks::notify(EventEnums::OnDead, dead);
    if (!self) co_return;
    TaskHandle fade = startTask(fadeOut(), "fadeOut");
    // The fade starts in both cases; isFadeOutAsyn decides whether the caller waits for its end.
    if (!isFadeOutAsyn) co_await fade;
}

Task NotFloor::addRecoverPower(Weak<Entity> changer, int addHowMany) {
    Weak<NotFloor> self = this;
    auto record = std::make_shared<DataChangeEvent>();
    record->ChangeType = DataChangeTypes::RecoverPower;
    record->OriValue = recoverPower;
    recoverPower = saturatingAdd(recoverPower, addHowMany);
    record->FreshValue = recoverPower;
    record->OfWho = this;
    record->Changer = changer;
    co_await BattleTasks::notify(EventEnums::DC_RecoverPower, record);
    if (!self) co_return;
    Flotage::createInt("Flotage_RecoverPower", X(), Y(), addHowMany);
}

Task NotFloor::levelUp(int delta) {
    Weak<NotFloor> self = this;
    // A negative delta stops at level 1 while LevelDelta still carries what was asked for: level 2
    // with -3 gives level 1 and a LevelDelta of -3.
    setLevel(level + delta);
    Flotage::create("Flotage_LevelUp", static_cast<float>(gridPosition.x),
                    static_cast<float>(gridPosition.y));
    auto record = std::make_shared<LevelUpEvent>();
    record->Who = this;
    record->LevelDelta = delta;
    co_await BattleTasks::notify(EventEnums::DC_LevelUp, record);
    (void)self;
}

Task NotFloor::fadeOut() {
    Weak<NotFloor> self = this;
    // The destroy protocol runs at once: the piece leaves the grid and its abilities unregister.
    gameObject().broadcast("destroyThis");
    if (isDeadAnim) {
        Weak<SpriteRenderer> look = Appearance();
        GameObject* appearanceObject = AppearanceTrans();
        float startAlpha = look ? look->color.a : 1;
        float startRotation = appearanceObject ? appearanceObject->localRotation() : 0;
        Vec3 startScale = gameObject().localScale();
        float time = BattleDurations::fillTime;
        float t = 0;
        int frame = 0;
        while (t < time) {
            float k = std::clamp(t / time, 0.0f, 1.0f);
            if (SpriteRenderer* r = look.get()) r->color.a = startAlpha + (0 - startAlpha) * k;
            // The angle grows with each frame drawn, not with time: a deadRotateAngle of 5 adds 5,
            // 10 and 15 in the first three frames, so a higher frame rate turns the piece further.
            if (GameObject* a = AppearanceTrans())
                a->setLocalRotation(startRotation + deadRotateAngle * static_cast<float>(++frame));
            gameObject().setLocalScale({startScale.x + (0.1f - startScale.x) * k,
                                        startScale.y + (0.1f - startScale.y) * k,
                                        startScale.z + (1 - startScale.z) * k});
            co_await nextFrame();
            if (!self) co_return;
            t += Engine::get().deltaTime();
        }
        // The loop ends before it draws k = 1, so the last alpha is set here.
        if (SpriteRenderer* r = look.get()) r->color.a = 0;
    }
    // fadeOutAndDestroy is an optional hook; when it is set, destroying the object is left to it.
    if (Extension::fadeOutAndDestroy)
        Extension::fadeOutAndDestroy(gameObject());
    else
        Engine::get().destroy(gameObject());
}

Task NotFloor::beDamagedAnim() {
    Weak<NotFloor> self = this;
    Weak<SpriteRenderer> look = Appearance();
    if (!look) co_return;
    Color c = look->color;
    Color red{1, 0, 0, c.a};
    float half = beDamagedAnimTime / 2;
    for (int leg = 0; leg < 2; ++leg) {
        Color from = leg == 0 ? c : red;
        Color to = leg == 0 ? red : c;
        float t = 0;
        // With a time of 0 the loop body does not run, so there is no division by zero and no
        // waiting.
        while (t < half) {
            float k = std::clamp(t / half, 0.0f, 1.0f);
            if (SpriteRenderer* r = look.get())
                r->color = {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                            from.b + (to.b - from.b) * k, c.a};
            co_await nextFrame();
            if (!self) co_return;
            t += Engine::get().deltaTime();
        }
    }
    if (SpriteRenderer* r = look.get()) r->color = c;
}

Task NotFloor::ClickCoroutine() {
    // Lives in the coroutine's frame, so it lasts until the ClickEvent notification is finished,
    // and ends on an exception too.
    PlayerControlHold hold(gameObject().name() + " ClickCoroutine");
    auto record = std::make_shared<ClickEvent>();
    record->Clickeder = this;
    co_await BattleTasks::notify(EventEnums::ClickEvent, record);
}

GameObject* NotFloor::creatIntrodutionImage(GameObject& parent) {
    // A template of the piece's own wins: for prefabName "Wolf" and the default field that is
    // "IntroductionImage_Wolf", with "IntroductionImage" as the fallback.
    const Template* own = ResourceLoader::getPrefabNoWarning(IntroductionImagePrefabName + "_" + prefabName);
    const Template* shared = own ? own : ResourceLoader::getPrefabNoWarning(IntroductionImagePrefabName);
    if (!shared) {
        log::warn("no picture card template {}", IntroductionImagePrefabName);
        return nullptr;
    }
    return &shared->instantiate(parent);
}

void NotFloor::addAbilityToUseGroup(EntityAttachment& ability) {
    useGroups[ability.UseGroupIndex()][&ability] = false;
}

EntityAttachment* NotFloor::addAbility(const GameObject& objectTemplate) {
    EntityAttachment* added = Entity::addAbility(objectTemplate);
    if (added) addAbilityToUseGroup(*added);
    return added;
}

// Takes the ability out of useGroups and destroys nothing. The group is found by the present
// UseGroupIndex, so that must be the index the ability was entered under.
void NotFloor::removeAbility(EntityAttachment& ability) {
    auto it = useGroups.find(ability.UseGroupIndex());
    if (it != useGroups.end()) it->second.erase(&ability);
}

Archive NotFloor::getArchive() {
    return GridObject::getArchive();
}

void NotFloor::initializeByArchive(const Archive& archive) {
    GridObject::initializeByArchive(archive);
    // The base call may have restored the field without its text, so the power goes through its
    // setter again.
    setPower(power);
}

}  // namespace cg
