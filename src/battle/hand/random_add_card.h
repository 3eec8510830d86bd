#pragma once
// RandomAddCard: a stage behaviour that, on "OnGameStart", adds n random level-1 cards to the
// deck, n drawn with lower <= n < upper from countRange (n = lower when both are equal). The
// picks are uniform over the catalogue's level-1 cards, rarity by rarity, with replacement.
#include "core/extension.h"

namespace cg {

class RandomAddCard : public Extension {
    CG_CLASS(RandomAddCard, Extension)
  public:
    Vec2i countRange;  // x: lower bound, y: upper bound

    // The number of cards to add; a lower bound above the upper is an error.
    int drawCount();
    void OnGameStart();

    static void describe(ClassBuilder<RandomAddCard>& c);
};

}  // namespace cg
