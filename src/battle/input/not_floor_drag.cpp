/*
 * Turns pointer events on a piece into a click, a move or a put. The press stores the start
 * position, the pointer offset and the drawing layer; drag events use them to move the piece and
 * to decide when a click becomes a drag; the release closes the displays and picks the action from
 * isClickOrDrag and IsInCardsPanelOrInBattleField. The flag pressed links the steps: without an
 * accepted press, drag and release do nothing, and onDisable cleans up only while it is set.
 */
#include "battle/input/not_floor_drag.h"

#include "battle/battle_tasks.h"
#include "battle/display/player_hinter.h"
#include "battle/floor.h"
#include "battle/floors_controller.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/input/board_points.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "events/game_controller.h"
#include "platform/log.h"
#include "platform/sound_player.h"
#include "platform/sprite_renderer.h"

namespace cg {

CG_DEFINE_CLASS(NotFloorDrag)

void NotFloorDrag::describe(ClassBuilder<NotFloorDrag>& c) {
    c.field("dragSound", &NotFloorDrag::dragSound);
}

namespace {

// Without a GameController, control counts as allowed.
bool isPlayerControlAllowed() {
    GameController* gc = GameController::GC();
    return !gc || gc->IsAllowPlayerControl();
}

}  // namespace

NotFloor* NotFloorDrag::Piece() const {
    return gameObject().getBehaviour<NotFloor>();
}

void NotFloorDrag::onPointerDown(const PointerEvent& e) {
    NotFloor* piece = Piece();
    // Cleared before the early returns, so a refused press cannot carry on an earlier gesture.
    pressed = false;
    // A piece already marked destroyed (fading out) is no longer the player's to move.
    if (!piece || piece->IsThisDestroyed()) return;
    if (!isPlayerControlAllowed()) {
        log::info("不可操控");
        isPlayerControlBeResisted = true;
        return;
    }
    isPlayerControlBeResisted = false;
    pressed = true;
    // Keeps the grabbed point under the pointer: a piece at (3, 2) pressed at (3.2, 2.1) has
    // offset (-0.2, -0.1), so a pointer at (5, 2) puts it at (4.8, 1.9).
    offset = piece->Position() - e.position;
    if (SceneController* sc = SceneController::SC()) sc->dragging = piece;
    OriPosition = piece->Position();
    IsInCardsPanelOrInBattleField = !piece->IsInBattleField();
    if (SpriteRenderer* look = piece->Appearance()) {
        oriSortingLayerName = look->sortingLayerName;
        look->sortingLayerName = "Top";
    }
    currentSelectFloor.reset();
    isClickOrDrag = true;
    isOver = false;
}

void NotFloorDrag::onDrag(const PointerEvent& e) {
    NotFloor* piece = Piece();
    if (!piece || !pressed || isPlayerControlBeResisted || isOver) return;
    piece->setPosition(e.position + offset);
    if (isClickOrDrag) {
        Vec2 d = piece->Position() - OriPosition;
        // Compares squares, so no root is needed: a move of (0.06, 0.08) gives 0.01 and stays a
        // click, while (0.08, 0.08) gives 0.0128 and starts a drag.
        if (d.x * d.x + d.y * d.y > kDragDistance * kDragDistance + kRoundingTolerance) {
            SceneController* sc = SceneController::SC();
            // A hand card may be dragged only if the scene controller allows it; without a
            // controller it is refused. The card then stays where it is until the release takes it
            // back.
            if (IsInCardsPanelOrInBattleField && !(sc && sc->IsCanDragPut())) {
                restoreSortingLayer(*piece);
                PlayerHinter::hintPlayer("通常不能拖动放置,请直接点击场上格子放置");
                isOver = true;
                return;
            }
            startDragging(*piece);
        }
    }
    // Runs below the drag distance too, so the frame can show before the gesture counts as a drag.
    selectFloor(BoardPoints::floorAt(e.position));
}

void NotFloorDrag::startDragging(NotFloor& piece) {
    if (FloorsController* fc = FloorsController::single()) {
        if (IsInCardsPanelOrInBattleField)
            fc->showAllMoveEnergyCostIconToColumn(piece);
        else
            fc->showAllMoveEnergyCostIcon(piece);
    }
    isClickOrDrag = false;
    if (SoundPlayer* sound = dragSound.get()) sound->play();
}

void NotFloorDrag::selectFloor(Floor* floor) {
    // Drag events often stay on one floor, and its frame need not be opened again. A null floor,
    // off the grid, closes the old frame and opens none.
    if (floor == currentSelectFloor.get()) return;
    if (Floor* old = currentSelectFloor.get()) old->closeSelectFrame();
    if (floor) floor->openSelectFrame();
    currentSelectFloor = floor;
}

void NotFloorDrag::closeDisplays() {
    if (Floor* floor = currentSelectFloor.get()) floor->closeSelectFrame();
    currentSelectFloor.reset();
    // The shared dragging entry is cleared only if it still names this piece, so another piece's
    // drag is left alone.
    if (FloorsController* fc = FloorsController::single()) fc->closeAllMoveEnergyCostIcon();
    if (SceneController* sc = SceneController::SC(); sc && sc->dragging.get() == Piece())
        sc->dragging.reset();
}

void NotFloorDrag::onPointerUp(const PointerEvent& e) {
    NotFloor* piece = Piece();
    if (!piece || !pressed || isPlayerControlBeResisted) return;
    // Cleared before the action runs, so that if the action disables this object, onDisable finds
    // no gesture left to end.
    pressed = false;
    closeDisplays();
    if (!isOver)
        if (Floor* floor = BoardPoints::floorAt(e.position)) {
            releaseOnFloor(*piece, *floor, e.position);
            restoreSortingLayer(*piece);
            return;
        }
    // Reached when the release is off the grid or the drag was refused.
    piece->setPosition(OriPosition);
    restoreSortingLayer(*piece);
}

// Chooses the action: a hand card is put or goes back, a clicked grid piece runs its click task,
// and a dragged one is exchanged with what the target floor holds.
void NotFloorDrag::releaseOnFloor(NotFloor& piece, Floor& floor, Vec2 pointer) {
    SceneController* sc = SceneController::SC();
    if (IsInCardsPanelOrInBattleField) {
        CardsPanel* hand = CardsPanel::Single();
        CardGrid* slot = CardsPanel::slotOf(piece);
        int order = slot ? slot->Order() : piece.CardGridOrder();
        if (isClickOrDrag || !hand || order < 0) {
            // Only clicked, or not a card of the hand: it goes back to where it was pressed.
            piece.setPosition(OriPosition);
            return;
        }
        log::info("玩家放置");
        // The cell comes from the pointer, not from the piece's centre. The position is not reset
        // here, because checkAndPutCardCoro sets a refused card back in its slot.
        hand->putCard(order, BoardPoints::cellAt(pointer), PutCardTypes::Drag);
        return;
    }
    if (isClickOrDrag) {
        // A click leaves the piece on its cell, however little it followed the pointer.
        piece.setPosition(OriPosition);
        // Asked again because control may have been withdrawn since the press.
        if (isPlayerControlAllowed() && piece.ClickResistorCount == 0) {
            log::info("玩家点击放置");
            BattleTasks::startOnController(piece.ClickCoroutine(), piece, "ClickCoroutine");
        }
        return;
    }
    if (!sc) {
        piece.setPosition(OriPosition);
        return;
    }
    log::info("玩家移动");
    BattleTasks::startOnController(sc->ManualExchangeNotFloors(&piece, &floor), piece,
                                   "ManualExchangeNotFloors");
}

void NotFloorDrag::restoreSortingLayer(NotFloor& piece) {
    if (SpriteRenderer* look = piece.Appearance(); look && !oriSortingLayerName.empty())
        look->sortingLayerName = oriSortingLayerName;
}

// The piece keeps its current position; only its layer and the displays are restored.
void NotFloorDrag::onDisable() {
    if (!pressed) return;
    pressed = false;
    closeDisplays();
    if (NotFloor* piece = Piece()) restoreSortingLayer(*piece);
}

}  // namespace cg
