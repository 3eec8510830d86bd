/*
 * Draws a number of cards at game start, pools the level-1 templates of all rarities into one list
 * and hands the random picks to DeckPanel. The count and the picks use the same BattleRandom, so
 * changing the number or order of draws changes later results.
 */
#include "battle/hand/random_add_card.h"

#include "core/battle_random.h"

#include <string>

#include "battle/deck/deck_panel.h"
#include "battle/piece_catalogue.h"
#include "battle/scene_controller.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(RandomAddCard)

void RandomAddCard::describe(ClassBuilder<RandomAddCard>& c) {
    c.privateField("countRange", &RandomAddCard::countRange)
        .operation("OnGameStart", &RandomAddCard::OnGameStart);
}

int RandomAddCard::drawCount() {
    int lower = countRange.x;
    int upper = countRange.y;
    if (lower > upper)
        throw GameError("RandomAddCard: the lower bound " + std::to_string(lower) +
                        " is above the upper bound " + std::to_string(upper));
    // The upper bound is left out: (2, 5) gives 2, 3 or 4. Equal bounds, such as (3, 3), return 3
    // without drawing.
    return lower == upper ? lower : BattleRandom::get().range(lower, upper);
}

void RandomAddCard::OnGameStart() {
    int n = 0;
    try {
        n = drawCount();
    } catch (const GameError& e) {
        log::error("{}: {}", gameObject().name(), e.what());
        // Bad bounds are logged and leave the deck as it was.
        return;
    }
    PieceCatalogue::build();
    std::vector<const Template*> all;
    for (const auto& [rarity, cards] : PieceCatalogue::Rarity_Level1CardsDicCopy())
        all.insert(all.end(), cards.begin(), cards.end());
    std::vector<const Template*> picks;
    if (n > 0 && all.empty()) log::warn("{}: the catalogue holds no level-1 card", gameObject().name());
    for (int i = 0; i < n && !all.empty(); ++i)
        picks.push_back(
            all[static_cast<std::size_t>(BattleRandom::get().range(static_cast<int>(all.size())))]);
    DeckPanel::createAndAddDeckCards(picks);
}

}  // namespace cg
