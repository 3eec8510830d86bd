/*
 * Sorts the store's piece templates into static lists and hands out copies of them. Each copying
 * getter calls build() first, which returns at once while built_ is set; after reset() the next
 * getter reads the store again.
 */
#include "battle/piece_catalogue.h"

#include <set>

#include "battle/not_floor.h"
#include "core/resource_loader.h"

namespace cg {

void PieceCatalogue::build() {
    if (built_) return;
    ContentStore& store = ResourceLoader::store();
    // Retired templates are matched by pointer, and they are kept out of the level-1 cards only:
    // they still count in allNotFloors_ and, for the player camp, in allCards_.
    std::set<const Template*> deleted;
    for (const Template* t : store.templatesUnder(kDeletedFolder)) deleted.insert(t);
    for (const Template* t : store.templatesUnder(kFolder)) {
        if (t->isSwitchedOff() || t->name().starts_with("_")) continue;
        const NotFloor* piece = t->component<NotFloor>();
        if (!piece) continue;
        allNotFloors_.push_back(t);
        int key = piece->IntRarity();
        // Neutral pieces join no further list, so allNotFloors_ alone holds them.
        switch (piece->camp) {
            case Camps::Enemy:
                rarityEnemiesDic_[key].push_back(t);
                break;
            case Camps::Player:
                allCards_.push_back(t);
                if (piece->level == 1 && !piece->isDerivant && !deleted.count(t))
                    rarity_Level1CardsDic_[key].push_back(t);
                break;
            case Camps::Neutrality:
                break;
        }
    }
    built_ = true;
}

void PieceCatalogue::reset() {
    built_ = false;
    allNotFloors_.clear();
    allCards_.clear();
    rarityEnemiesDic_.clear();
    rarity_Level1CardsDic_.clear();
}

PieceCatalogue::List PieceCatalogue::AllNotFloorsCopy() {
    build();
    return allNotFloors_;
}

PieceCatalogue::List PieceCatalogue::AllCardsCopy() {
    build();
    return allCards_;
}

PieceCatalogue::RarityMap PieceCatalogue::RarityEnemiesDicCopy() {
    build();
    return rarityEnemiesDic_;
}

PieceCatalogue::RarityMap PieceCatalogue::Rarity_Level1CardsDicCopy() {
    build();
    return rarity_Level1CardsDic_;
}

}  // namespace cg
