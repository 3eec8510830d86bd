/*
 * Turns battle commands into pointer steps or direct calls, then runs frames until the game is
 * ready for the player again. Cells become world points through floorPoint and piecePoint, which
 * throw before any input is sent when the cell has no floor or piece. The points go to gesture,
 * which plays one step per frame and ends in settle. The outcome of that wait is kept in settled_,
 * so a caller can tell a finished action from one that ran out of frames.
 */
#include "game/battle_driver.h"

#include <algorithm>

#include "battle/battle_field_controller.h"
#include "battle/floor.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/scene_names.h"
#include "events/game_controller.h"
#include "modes/scene_flow.h"
#include "platform/engine.h"
#include "platform/modal_panel.h"
#include "platform/error.h"

namespace cg {
namespace {

std::string cellText(Vec2i cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

}  // namespace

// Looks the controller up on every call, since a scene change replaces it. Several actions call
// this only for its throw and ignore the result.
SceneController& BattleDriver::battle() const {
    SceneController* sc = SceneController::SC();
    if (!sc) throw GameError("no battle: enter one with the battle command");
    return *sc;
}

void BattleDriver::enter(const BattleEntry& entry, bool start) {
    enterBattle(engine_, entry);
    settle();
    battle();  // the stage exists
    // The second wait is needed only when the battle is started here; if something else started
    // it, the settle above has already covered that.
    if (start && startBattleUnlessStarted()) settle();
}

void BattleDriver::startScene() {
    engine_.loadScene(std::string(SceneNames::Start));
    settle();
}

void BattleDriver::continueGame() {
    if (!SceneFlow::IsContinueAvailable()) throw GameError("nothing to continue: no battlefield file");
    SceneFlow::continueGame();
    settle();
}

Vec2 BattleDriver::floorPoint(Vec2i cell) const {
    Floor* floor = battle().getFloor(cell);
    if (!floor) throw GameError("no floor at " + cellText(cell));
    return floor->gameObject().position().xy();
}

Vec2 BattleDriver::piecePoint(Vec2i cell) const {
    NotFloor* piece = battle().getNotFloor(cell);
    if (!piece) throw GameError("no piece at " + cellText(cell));
    return piece->gameObject().position().xy();
}

void BattleDriver::gesture(const std::vector<PointerStep>& steps) {
    PointerInput& input = engine_.pointer();
    for (const PointerStep& step : steps) {
        sendPointerStep(input, step);
        // Without a frame between steps, the game would not see press, move and release as
        // separate moments.
        engine_.tick();
    }
    settle();
}

void BattleDriver::put(Vec2i cell) {
    Vec2 at = floorPoint(cell);
    gesture({{PointerStep::Type::Press, at}, {PointerStep::Type::Release, at}});
}

void BattleDriver::putDrag(int slot, Vec2i cell) {
    // Checked first, so that a missing battle is reported as such and not as a missing hand.
    battle();
    CardsPanel* hand = CardsPanel::Single();
    if (!hand) throw GameError("the battle has no hand");
    int slots = static_cast<int>(hand->CardGrids().size());
    // With 5 slots, 0 to 4 pass, while -1 and 5 are refused with the text "slots 0 to 4".
    if (slot < 0 || slot >= slots)
        throw GameError("no hand slot " + std::to_string(slot) + " (slots 0 to " + std::to_string(slots - 1) +
                        ")");
    NotFloor* card = hand->getCard(slot);
    if (!card) throw GameError("no card in hand slot " + std::to_string(slot));
    Vec2 from = card->gameObject().position().xy();
    // Both ends are found before the press; a bad target cell therefore throws with no card picked
    // up.
    Vec2 to = floorPoint(cell);
    gesture(
        {{PointerStep::Type::Press, from}, {PointerStep::Type::Move, to}, {PointerStep::Type::Release, to}});
}

void BattleDriver::move(Vec2i from, Vec2i to) {
    Vec2 start = piecePoint(from);
    // Only a floor is required at the target. Whether the piece may go there, or what happens when
    // the cell is occupied, is left to the game's rules.
    Vec2 end = floorPoint(to);
    gesture({{PointerStep::Type::Press, start},
             {PointerStep::Type::Move, end},
             {PointerStep::Type::Release, end}});
}

void BattleDriver::click(Vec2i cell) {
    Vec2 at = piecePoint(cell);
    gesture({{PointerStep::Type::Press, at}, {PointerStep::Type::Release, at}});
}

void BattleDriver::pointer(const std::vector<PointerStep>& steps) {
    gesture(steps);
}

namespace {
// The buttons under an open panel or window are out of reach, as they are for a finger.
void refuseUnderAPanel() {
    // Needed by the actions that call the controller directly, because no pointer hit test stands
    // in their way.
    if (ModalPanel* panel = ModalPanel::top())
        throw GameError("the panel " + panel->gameObject().name() +
                        " is open: use its buttons, or Escape when it closes so");
}
}  // namespace

void BattleDriver::nextTurn() {
    battle();
    refuseUnderAPanel();
    if (BattleFieldController* bc = BattleFieldController::BC()) bc->letNextTurn();
    settle();
}

void BattleDriver::giveUpTurn() {
    battle();
    refuseUnderAPanel();
    BattleFieldController* bc = BattleFieldController::BC();
    if (!bc) throw GameError("no battle: enter one with the battle command");
    bc->cleanPutEnergy();
    settle();
}

void BattleDriver::pressButton(const std::string& name) {
    GameObject* button = findInterfaceElement(engine_, name);
    if (!button) throw GameError("no interface element named " + name);
    Vec2 at = button->position().xy();
    // The element must be the very object hit at its own position; a child or a cover in front of
    // it makes the press fail here instead of landing elsewhere.
    if (PointerInput::hitTest(at) != button)
        throw GameError("the interface element " + name +
                        " does not take the pointer (no collider, or covered)");
    gesture({{PointerStep::Type::Press, at}, {PointerStep::Type::Release, at}});
}

void BattleDriver::key(const std::string& name) {
    if (name != "Escape") throw GameError("unknown key: " + name + " (known: Escape)");
    engine_.pointer().pressBack();
    engine_.tick();
    settle();
}

bool BattleDriver::settle() {
    settled_ = engine_.runUntil(
        [this] {
            // Looked up again on each check, because the controller can change while frames run.
            // With no controller, an idle engine is enough.
            GameController* gc = GameController::GC();
            // Both are needed: the engine can be idle while a resistor is still held. A resistor
            // that is never released keeps the wait going to the full 20000 frames, and the result
            // is false.
            return engine_.isIdle() && (!gc || gc->IsAllowPlayerControl());
        },
        kSettleFrames);
    return settled_;
}

}  // namespace cg
