#include "game/sim_actions.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "battle/floor.h"
#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "catalogue/attack/attack.h"
#include "catalogue/effects/touch/let_role_attack.h"
#include "game/battle_driver.h"

namespace cg {
namespace {

// The greedy value of a piece standing on a cell, as the turn end will find it. Pieces strike
// with their first Attack along its directions: a goal in reach is worth the damage done, and
// more when the strike kills it. A piece in a column without friends spreads the defence and
// blocks that column's enemies; one right below a stronger enemy takes its blow for nothing.
int standingScore(SceneController& sc, NotFloor& who, Vec2i cell) {
    int score = 0;
    if (Attack* attack = LetRoleAttack::firstAttack(who); attack && attack->CanAttack())
        for (Directions direction : attack->attackDirections)
            if (NotFloor* goal =
                    attack->searchGoalAlongDirection(cell, who.camp, direction, attack->attackDistance)) {
                score +=
                    8 + 2 * std::min(who.Power(), goal->Power()) + (who.Power() >= goal->Power() ? 6 : 0);
                break;
            }
    bool friendInColumn = false;
    for (int y = 0; y < sc.yRow; ++y) {
        NotFloor* other = sc.getNotFloor(cell.x, y);
        if (other && other != &who && other->IsPlayerFollower()) friendInColumn = true;
    }
    if (!friendInColumn) score += 4;
    if (NotFloor* above = sc.getNotFloor(cell.x, cell.y + 1);
        above && above->IsEnemy() && above->Power() > who.Power())
        score -= 3;
    return score;
}

// The greedy value of a card or piece arriving on the cell: touching an enemy strikes it, food
// and props are taken, then the piece stands there.
int arrivalScore(SceneController& sc, NotFloor& who, Vec2i cell) {
    int score = 2 + standingScore(sc, who, cell);
    if (NotFloor* occupant = sc.getNotFloor(cell)) {
        if (occupant->IsEnemy() && !who.Abilities().empty())
            score += 6 + 2 * std::min(who.Power(), occupant->Power()) +
                     (who.Power() >= occupant->Power() ? 10 : 0);
        else if (occupant->isTagsHave(NotFloorTags::Food) || occupant->isTagsHave(NotFloorTags::Prop))
            score += 2;
    }
    return score;
}

// Which move-cost calculators may answer for a move, from their scopes (calculaters.h): the
// same answer as SceneController::mayCalculatersAnswerMove, read once per listing instead of
// once per piece and floor. Nothing but the calculators runs while the actions are listed, so
// the scopes are read again only after a calculator was called (it may change who answers).
class MoveCostAnswerers {
  public:
    explicit MoveCostAnswerers(SceneController& sc) : sc_(sc) {}

    // False when no move-cost calculator would answer for the piece moving anywhere.
    bool mayAnswerAnywhere(const NotFloor& piece) {
        refresh();
        return everyone_ || !occupants_.empty() ||
               std::find(movers_.begin(), movers_.end(), piece.instanceId()) != movers_.end();
    }

    bool mayAnswer(const NotFloor& piece, const Floor& floor) {
        refresh();
        if (everyone_) return true;
        if (std::find(movers_.begin(), movers_.end(), piece.instanceId()) != movers_.end()) return true;
        const NotFloor* occupant = floor.CurrentNotFloor();
        return occupant && std::find(occupants_.begin(), occupants_.end(), occupant->instanceId()) !=
                               occupants_.end();
    }

  private:
    void refresh() {
        const Calculaters& calculaters = sc_.CalculatersMap();
        if (read_ && seen_ == calculaters.answered()) return;
        read_ = true;
        seen_ = calculaters.answered();
        everyone_ = false;
        movers_.clear();
        occupants_.clear();
        for (const CalculaterScope& scope : calculaters.scopes(EventEnums::CalculateMoveEnergyCost)) {
            if (scope.subject == EventSubject::MovingPiece)
                movers_.push_back(scope.owner);
            else if (scope.subject == EventSubject::MoveDestOccupant)
                occupants_.push_back(scope.owner);
            else
                everyone_ = true;  // no subject, or one a move record does not have: asked
        }
    }

    SceneController& sc_;
    bool read_ = false;
    std::uint64_t seen_ = 0;
    bool everyone_ = false;
    std::vector<std::uint64_t> movers_;
    std::vector<std::uint64_t> occupants_;
};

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

bool SimAction::sameRequest(const SimAction& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
        case Kind::Put:
            return to == other.to;
        case Kind::PutDrag:
            return slot == other.slot && to == other.to;
        case Kind::Move:
            return from == other.from && to == other.to;
        case Kind::NextTurn:
            break;
    }
    return true;
}

std::vector<SimAction> legalActions(SceneController& sc, bool fullChecks) {
    std::vector<SimAction> out;
    MoveCostAnswerers answerers(sc);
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
            // A piece that may not move, with no calculator to answer for it: nothing to ask.
            if (!fullChecks && !piece->isMoveable && !answerers.mayAnswerAnywhere(*piece)) continue;
            std::optional<int> here;  // the piece's score where it stands, once it has a legal move
            Floor* pieceFloor = sc.getFloor(piece->gridPosition);
            for (int y = 0; y < sc.yRow; ++y)
                for (int x = 0; x < sc.xColumn; ++x) {
                    if (x == px && y == py) continue;
                    Floor* floor = sc.getFloor(x, y);
                    if (!floor) continue;
                    // Without a calculator to answer (one may count down), a piece that may not
                    // move, or a move beyond the move energy, is refused: not asked.
                    if (!fullChecks &&
                        (!piece->isMoveable ||
                         SceneController::baseMoveEnergyCost(*piece, pieceFloor, *floor) > sc.MoveEnergy()) &&
                        !answerers.mayAnswer(*piece, *floor))
                        continue;
                    MoveSuccessInfo info = sc.isNotFloorCanMoveOnFloor(*piece, *floor);
                    if (!info.IsSuccess()) continue;
                    SimAction a;
                    a.kind = SimAction::Kind::Move;
                    a.from = {px, py};
                    a.to = {x, y};
                    if (!here) here = standingScore(sc, *piece, a.from);
                    a.score = arrivalScore(sc, *piece, a.to) - 2 - *here - 2 * info.MoveEnergyCost;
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
