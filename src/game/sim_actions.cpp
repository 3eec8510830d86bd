#include "game/sim_actions.h"

#include "battle/floor.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "game/battle_driver.h"

namespace cg {
namespace {

// The greedy value of a card or piece arriving on the cell. What a touch does comes from the
// pieces' abilities, so striking an enemy is worth most for a piece that has abilities and can
// beat it, and little otherwise; an empty cell is worth a little more near the top, where enemies
// come from.
int arrivalScore(SceneController& sc, NotFloor& who, Vec2i cell) {
    NotFloor* occupant = sc.getNotFloor(cell);
    if (!occupant) return 2 + cell.y;
    if (occupant->IsEnemy()) {
        bool canStrike = !who.Abilities().empty() && who.Power() >= occupant->Power();
        return canStrike ? 20 + who.Power() - occupant->Power() : -5;
    }
    return 1;
}

}  // namespace

nlohmann::json SimAction::request() const {
    using nlohmann::json;
    switch (kind) {
        case Kind::Put:
            return json{{"cmd", "put"}, {"x", to.x}, {"y", to.y}};
        case Kind::PutDrag:
            return json{{"cmd", "put_drag"}, {"slot", slot}, {"x", to.x}, {"y", to.y}};
        case Kind::Move:
            return json{{"cmd", "move"}, {"from", {from.x, from.y}}, {"to", {to.x, to.y}}};
        case Kind::NextTurn:
            break;
    }
    return json{{"cmd", "next_turn"}};
}

std::vector<SimAction> legalActions(SceneController& sc) {
    std::vector<SimAction> out;
    if (CardsPanel* hand = CardsPanel::Single()) {
        std::vector<CardGrid*> grids = hand->CardGrids();
        for (int slot = 0; slot < static_cast<int>(grids.size()); ++slot) {
            NotFloor* card = grids[slot] ? grids[slot]->CurrentCard() : nullptr;
            if (!card) continue;
            for (int y = 0; y < sc.yRow; ++y)
                for (int x = 0; x < sc.xColumn; ++x) {
                    bool byClick = x == slot;
                    if (!byClick && !sc.IsCanDragPut()) continue;
                    Floor* floor = sc.getFloor(x, y);
                    if (!floor || !sc.isCardCanPutOnDestFloor(*card, *floor).IsSuccess()) continue;
                    SimAction a;
                    a.kind = byClick ? SimAction::Kind::Put : SimAction::Kind::PutDrag;
                    a.slot = slot;
                    a.to = {x, y};
                    a.score = arrivalScore(sc, *card, a.to);
                    out.push_back(a);
                }
        }
    }
    for (int py = 0; py < sc.yRow; ++py)
        for (int px = 0; px < sc.xColumn; ++px) {
            NotFloor* piece = sc.getNotFloor(px, py);
            if (!piece) continue;
            for (int y = 0; y < sc.yRow; ++y)
                for (int x = 0; x < sc.xColumn; ++x) {
                    if (x == px && y == py) continue;
                    Floor* floor = sc.getFloor(x, y);
                    if (!floor) continue;
                    MoveSuccessInfo info = sc.isNotFloorCanMoveOnFloor(*piece, *floor);
                    if (!info.IsSuccess()) continue;
                    SimAction a;
                    a.kind = SimAction::Kind::Move;
                    a.from = {px, py};
                    a.to = {x, y};
                    a.score = arrivalScore(sc, *piece, a.to) - info.MoveEnergyCost - 2;
                    out.push_back(a);
                }
        }
    out.push_back(SimAction{});
    return out;
}

void perform(BattleDriver& driver, const SimAction& action) {
    switch (action.kind) {
        case SimAction::Kind::Put:
            driver.put(action.to);
            return;
        case SimAction::Kind::PutDrag:
            driver.putDrag(action.slot, action.to);
            return;
        case SimAction::Kind::Move:
            driver.move(action.from, action.to);
            return;
        case SimAction::Kind::NextTurn:
            driver.nextTurn();
            return;
    }
}

}  // namespace cg
