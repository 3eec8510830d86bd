#pragma once
// PieceCatalogue: every piece template sorted by camp and rarity, for the rewards and the hand's
// strategies. Built once per process on first use from the templates under
// "Prefabs/Entities/GridObject/NotFloors", leaving out templates switched off and those whose name
// begins with "_". Player templates of level 1 that are not derived and not retired (under
// ".../PlayerFollowers/Deleteds") are also listed as level-1 cards.
#include <map>
#include <vector>

#include "platform/content_template.h"

namespace cg {

class PieceCatalogue {
  public:
    using List = std::vector<const Template*>;
    using RarityMap = std::map<int, List>;

    static constexpr std::string_view kFolder = "Prefabs/Entities/GridObject/NotFloors";
    static constexpr std::string_view kDeletedFolder =
        "Prefabs/Entities/GridObject/NotFloors/PlayerFollowers/Deleteds";

    // Copies, so callers may change them.
    static List AllNotFloorsCopy();
    static List AllCardsCopy();
    static RarityMap RarityEnemiesDicCopy();
    static RarityMap Rarity_Level1CardsDicCopy();

    // Builds the catalogue when it is not built yet (needs the content store).
    static void build();
    static bool isBuilt() { return built_; }
    // Forgets the catalogue (tests that load other content).
    static void reset();

  private:
    static inline bool built_ = false;
    static inline List allNotFloors_;
    static inline List allCards_;
    static inline RarityMap rarityEnemiesDic_;
    static inline RarityMap rarity_Level1CardsDic_;
};

}  // namespace cg
