#pragma once
// Where a piece is outside the grid's own view: on the battlefield, in a hand slot, in the deck or
// in one of the two piles. Each location counts the turn ends the piece spent in it.
#include <memory>

namespace cg {

class NotFloorLocation {
  public:
    virtual ~NotFloorLocation() = default;
    int stayTurnCount = 0;
};

class NotFloorInBattleField : public NotFloorLocation {};

class NotFloorInCardsPanel : public NotFloorLocation {
  public:
    explicit NotFloorInCardsPanel(int order = 0) : CardGridOrder(order) {}
    int CardGridOrder;
};

class NotFloorInDeck : public NotFloorLocation {};

class NotFloorInCampsite : public NotFloorLocation {
  protected:
    NotFloorInCampsite() = default;
};

class NotFloorInWillDraw : public NotFloorInCampsite {};

class NotFloorInDiscarded : public NotFloorInCampsite {};

}  // namespace cg
