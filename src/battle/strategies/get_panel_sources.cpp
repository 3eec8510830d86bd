/*
 * Wraps the player's deck cards and relics as items, each pointer going into the GameItem slot for
 * its kind and null pointers being skipped.
 */
#include "battle/strategies/get_panel_sources.h"

#include "battle/deck/deck_panel.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetNotFloorItemSouces)
CG_DEFINE_CLASS(GetCurrentRelicSource)

void GetNotFloorItemSouces::describe(ClassBuilder<GetNotFloorItemSouces>& c) {
    c.field("dataSouce", &GetNotFloorItemSouces::dataSouce);
}

void GetNotFloorItemSouces::addToList(std::vector<GameItem>& list) {
    if (dataSouce != 0) return;
    for (NotFloor* card : DeckPanel::DeckCards())
        if (card) list.push_back(GameItem{nullptr, Weak<NotFloor>(card), {}, {}});
}

void GetCurrentRelicSource::addToList(std::vector<GameItem>& list) {
    // An unset std::function throws when called, so the hook is tested first.
    if (!allRelics) return;
    for (Object* relic : allRelics())
        if (relic) list.push_back(GameItem{nullptr, {}, {}, Weak<Object>(relic)});
}

}  // namespace cg
