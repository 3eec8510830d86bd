/*
 * Answers for one cell of the board: which piece stands on it, whether it takes a put, and which
 * vacant floors lie around it. The piece is not stored here but looked up in the SceneController
 * by gridPosition, so that field must agree with the cell under which the floor is registered in
 * FloorsController. The rest is the player's side: cost icons show what the scene's rules say
 * about a move or a put, and a click is passed on to the hand as a task. The floor's colour is
 * saved and restored along with the GridObject data.
 */
#include "battle/floor.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_tasks.h"
#include "battle/floors_controller.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/archive/base_archive.h"
#include "core/utility/display.h"
#include "core/utility/rings.h"
#include "core/utility/selection.h"
#include "events/player_control_hold.h"
#include "platform/clone.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(Floor)

void Floor::describe(ClassBuilder<Floor>& c) {
    // These references may be unset at first; the getters further down look the objects up by
    // child name when needed.
    c.privateField("energyCostTrans", &Floor::energyCostTrans)
        .privateField("cannotMoveIconTrans", &Floor::cannotMoveIconTrans)
        .privateField("costManyMoveEnergyIconTrans", &Floor::costManyMoveEnergyIconTrans)
        .privateField("costManyPutEnergyIconTrans", &Floor::costManyPutEnergyIconTrans)
        .privateField("selectFrameTrans", &Floor::selectFrameTrans);
    c.property("CurrentNotFloor", &Floor::CurrentNotFloor)
        .property("IsVacant", &Floor::IsVacant)
        .property("IsFloorAndCurrentNotFloorReceivePut", &Floor::IsFloorAndCurrentNotFloorReceivePut);
    c.operation("showMoveEnergyCostIconWhenMove", &Floor::showMoveEnergyCostIconWhenMove)
        .operation("showMoveEnergyCostIconWhenPut", &Floor::showMoveEnergyCostIconWhenPut)
        .operation("closeMoveEnergyCostIcon", &Floor::closeMoveEnergyCostIcon)
        .operation("openSelectFrame", &Floor::openSelectFrame)
        .operation("closeSelectFrame", &Floor::closeSelectFrame);
}

// Takes the cell from the object's position if the floor lies on the battlefield; elsewhere the
// position names no cell and gridPosition stays as it is.
void Floor::start() {
    GridObject::start();
    if (IsInBattleField()) {
        Vec3 p = gameObject().position();
        // Rounded rather than cut off, so that a coordinate of 2.9999 gives cell 3 and not 2.
        gridPosition = {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }
    if (GameObject* cost = EnergyCostTrans()) cost->setActive(false);
    // Adds one to the present count instead of setting it, so supporters counted before start are
    // kept.
    setReceivePutSupporterCount(ReceivePutSupporterCount() + 1);
    closeSelectFrame();
}

// Null both when the cell is empty and when there is no battle.
NotFloor* Floor::CurrentNotFloor() const {
    SceneController* sc = SceneController::SC();
    return sc ? sc->getNotFloor(gridPosition) : nullptr;
}

// A piece named Air counts as vacant, so CurrentNotFloor can give a piece while this is true. Fill
// in column_fill.cpp uses its own test, for which any piece occupies the cell.
bool Floor::IsVacant() const {
    NotFloor* here = CurrentNotFloor();
    return !here || here->prefabName == "Air";
}

// Both have to accept: a willing floor under a refusing piece gives false. On an empty cell the
// floor decides alone.
bool Floor::IsFloorAndCurrentNotFloorReceivePut() const {
    if (NotFloor* here = CurrentNotFloor(); here && !here->IsReceivePut()) return false;
    return IsReceivePut();
}

// Just a direct child of the floors' parent counts. The test of parent itself keeps a root object
// from matching when the scene has no floors' parent, as null would equal null.
bool Floor::IsInBattleField() const {
    SceneController* sc = SceneController::SC();
    GameObject* parent = gameObject().parent();
    return sc && parent && parent == sc->FloorsParentTrans();
}

// Places a copy of this floor in the given cell and registers it; this floor stays where it is. It
// throws without a battlefield, since a reference has to be returned.
Floor& Floor::instantiateToGrid(Vec2i cell) const {
    SceneController* sc = SceneController::SC();
    if (!sc || !sc->FloorsParentTrans()) throw GameError("instantiateToGrid: there is no battlefield");
    GameObject& made = instantiate(gameObject(), *sc->FloorsParentTrans());
    // Position and gridPosition are set to the same cell because start() derives gridPosition from
    // the position again.
    made.setPosition({static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
    Floor* floor = made.getBehaviour<Floor>();
    floor->gridPosition = cell;
    FloorsController::setFloor(cell, floor);
    return *floor;
}

// The counterpart of instantiateToGrid for an existing floor: the object itself is moved under the
// floors' parent and registered, with no copy made.
void Floor::enterAndSetToGrid(Vec2i cell) {
    SceneController* sc = SceneController::SC();
    if (!sc || !sc->FloorsParentTrans()) throw GameError("enterAndSetToGrid: there is no battlefield");
    gameObject().setParent(sc->FloorsParentTrans());
    setPosition(Vec2(cell));
    gridPosition = cell;
    FloorsController::setFloor(cell, this);
}

// The index in the result is the distance: rings[1] holds the nearest vacant floors, and rings[0]
// is always empty. A radius of zero or less, or no battle, gives just that empty entry.
std::vector<std::vector<Floor*>> Floor::getAroundVacantFloors(int radius) const {
    std::vector<std::vector<Floor*>> rings(1);
    SceneController* sc = SceneController::SC();
    if (!sc) return rings;
    // No two cells of the board are farther apart than this sum, so a huge radius costs no useless
    // rings: on a board of 5 by 5, 1000 becomes 10.
    radius = std::min(radius, sc->xColumn + sc->yRow);
    for (int r = 1; r <= radius; ++r) {
        std::vector<Floor*> ring;
        for (Vec2i cell : Utility::getPositionsAround(gridPosition, r))
            if (Floor* f = sc->getFloor(cell); f && f->IsVacant()) ring.push_back(f);
        rings.push_back(std::move(ring));
    }
    return rings;
}

// Nearer rings are used up first, and chance decides just within a ring. For a count of 4, with 3
// vacant floors in ring 1 and 5 in ring 2, all 3 are taken and then one of the 5. The result is
// shorter than count when there are too few vacant floors.
std::vector<Floor*> Floor::randomGetAroundVacantFloors(int count, int radius) const {
    std::vector<Floor*> out;
    SceneController* sc = SceneController::SC();
    if (!sc || count <= 0) return out;
    std::vector<std::vector<Floor*>> rings = getAroundVacantFloors(radius);
    for (std::size_t r = 1; r < rings.size() && static_cast<int>(out.size()) < count; ++r)
        for (Floor* f : Utility::getReOrderList(rings[r], sc->RandomValueGenerator())) {
            if (static_cast<int>(out.size()) >= count) break;
            out.push_back(f);
        }
    return out;
}

// Looked up while unset, then remembered. It stays null if the canvas or the child is missing, so
// callers test the result; the getters below work the same way.
GameObject* Floor::EnergyCostTrans() {
    if (!energyCostTrans)
        if (GameObject* canvas = SelfCanvasTrans()) energyCostTrans = canvas->findChild("EnergyCost");
    return energyCostTrans.get();
}

GameObject* Floor::CannotMoveIconTrans() {
    if (!cannotMoveIconTrans)
        if (GameObject* cost = EnergyCostTrans()) cannotMoveIconTrans = cost->findChild("CannotMove");
    return cannotMoveIconTrans.get();
}

GameObject* Floor::CostManyMoveEnergyIconTrans() {
    if (!costManyMoveEnergyIconTrans)
        if (GameObject* cost = EnergyCostTrans())
            costManyMoveEnergyIconTrans = cost->find("EnergyCost/CostManyMoveEnergy");
    return costManyMoveEnergyIconTrans.get();
}

GameObject* Floor::CostManyPutEnergyIconTrans() {
    if (!costManyPutEnergyIconTrans)
        if (GameObject* cost = EnergyCostTrans())
            costManyPutEnergyIconTrans = cost->find("EnergyCost/CostManyPutEnergy");
    return costManyPutEnergyIconTrans.get();
}

GameObject* Floor::SelectFrameTrans() {
    if (!selectFrameTrans) selectFrameTrans = gameObject().findChild("SelectFrame");
    return selectFrameTrans.get();
}

// Null when the icon or its text is missing; the callers then show the icon without a number.
UiText* Floor::MoveEnergyCostText() {
    GameObject* icon = CostManyMoveEnergyIconTrans();
    return icon ? icon->getBehaviourInChildren<UiText>(true) : nullptr;
}

UiText* Floor::PutEnergyCostText() {
    GameObject* icon = CostManyPutEnergyIconTrans();
    return icon ? icon->getBehaviourInChildren<UiText>(true) : nullptr;
}

// Brings the display to a known state: the group visible and its three icons hidden. Callers then
// switch on what their answer needs, so no icon from an earlier answer is left beside it. The
// argument has no effect.
void Floor::showCostIcons(bool /*energyCost*/) {
    if (GameObject* cost = EnergyCostTrans()) cost->setActive(true);
    for (GameObject* icon :
         {CannotMoveIconTrans(), CostManyMoveEnergyIconTrans(), CostManyPutEnergyIconTrans()})
        if (icon) icon->setActive(false);
}

void Floor::showMoveEnergyCostIconWhenMove(NotFloor* guest) {
    SceneController* sc = SceneController::SC();
    if (!guest || !sc) return;
    MoveSuccessInfo answer = sc->isNotFloorCanMoveOnFloor(*guest, *this);
    showCostIcons(true);
    // A piece over the cell it already occupies gets no display at all, so the group just opened
    // is closed again.
    if (guest->CurrrentFloor() == this && sc->getNotFloor(gridPosition) == guest) {
        if (GameObject* cost = EnergyCostTrans()) cost->setActive(false);
        return;
    }
    if (answer.IsSuccess()) {
        // A free move shows no icon. A cost is passed on negated, so 2 is displayed as a loss of
        // 2.
        if (answer.MoveEnergyCost > 0) {
            if (GameObject* icon = CostManyMoveEnergyIconTrans()) icon->setActive(true);
            if (UiText* text = MoveEnergyCostText())
                text->text = Utility::getANumberAndItsSign(-answer.MoveEnergyCost);
        }
    } else if (GameObject* icon = CannotMoveIconTrans()) {
        icon->setActive(true);
    }
}

// The same display for a card from the hand, judged by the rules for putting instead of moving.
// There is no case for the guest's own cell here.
void Floor::showMoveEnergyCostIconWhenPut(NotFloor* guest) {
    SceneController* sc = SceneController::SC();
    if (!guest || !sc) return;
    PutCardSuccessInfo answer = sc->isCardCanPutOnDestFloor(*guest, *this);
    showCostIcons(false);
    if (!answer.IsSuccess()) {
        if (GameObject* icon = CannotMoveIconTrans()) icon->setActive(true);
    } else if (answer.MoveEnergyCost > 0) {
        if (GameObject* icon = CostManyMoveEnergyIconTrans()) icon->setActive(true);
        if (UiText* text = MoveEnergyCostText())
            text->text = Utility::getANumberAndItsSign(-answer.MoveEnergyCost);
    }
}

// Hides the group as a whole; the icons inside keep their state until showCostIcons resets them.
void Floor::closeMoveEnergyCostIcon() {
    if (GameObject* cost = EnergyCostTrans()) cost->setActive(false);
}

void Floor::openSelectFrame() {
    if (GameObject* frame = SelectFrameTrans()) frame->setActive(true);
}

void Floor::closeSelectFrame() {
    if (GameObject* frame = SelectFrameTrans()) frame->setActive(false);
}

void Floor::onPointerClick(const PointerEvent&) {
    GameController* gc = GameController::GC();
    // A click made while control is withheld is dropped, not kept for later. Without a controller
    // the click goes through.
    if (gc && !gc->IsAllowPlayerControl()) return;
    // On the controller, so that the resistor is always given back.
    BattleTasks::startOnController(clickTask(this), *this, "Floor.click");
}

// Takes a weak reference because the floor may be gone before the task runs. Name and cell are
// copied first, and the floor is not touched after the await.
Task Floor::clickTask(Weak<Floor> floor) {
    if (!floor) co_return;
    std::string name = floor->gameObject().name();
    Vec2i cell = floor->gridPosition;
    // Stays in force until the put has finished, since it lives in the coroutine's frame.
    PlayerControlHold hold(std::move(name));
    if (CardsPanel* hand = CardsPanel::Single()) co_await hand->putSameXCard(cell, PutCardTypes::Click);
}

void Floor::onDrop(const PointerEvent&) {
    log::warn("OnDrop");
}

// Adds the colour to the base archive as a nested record of four strings. to_string writes six
// decimals, so 0.5 is saved as 0.500000 and finer differences are lost. A floor without a sprite
// saves opaque white.
Archive Floor::getArchive() {
    Archive archive = GridObject::getArchive();
    Color color = Appearance() ? Appearance()->color : Color{1, 1, 1, 1};
    Archive record;
    record.Add("r", ArchiveValue(std::to_string(color.r)));
    record.Add("g", ArchiveValue(std::to_string(color.g)));
    record.Add("b", ArchiveValue(std::to_string(color.b)));
    record.Add("a", ArchiveValue(std::to_string(color.a)));
    archive.Add("AppearanceColor", ArchiveValue(std::move(record)));
    return archive;
}

// Restores what getArchive wrote, base data first. Without a saved colour or a sprite the look
// stays as it is, and a missing channel keeps its present value.
void Floor::initializeByArchive(const Archive& archive) {
    GridObject::initializeByArchive(archive);
    const ArchiveValue* saved = archive.find("AppearanceColor");
    SpriteRenderer* look = Appearance();
    if (!saved || !look) return;
    const Archive& record = Archive::readArchive(*saved);
    if (auto r = record.get<float>("r")) look->color.r = *r;
    if (auto g = record.get<float>("g")) look->color.g = *g;
    if (auto b = record.get<float>("b")) look->color.b = *b;
    if (auto a = record.get<float>("a")) look->color.a = *a;
}

}  // namespace cg
