/*
 * Adds up to condition_Count different card templates to a list, following the current chapter's
 * rarity weights. The percent fields are turned into weights per chapter on the first call; each
 * draw then picks a rarity by weight and a template of it not drawn before. Without a scene
 * controller a freshly seeded generator is used.
 */
#include "battle/strategies/get_card_item_by_chapter.h"

#include <algorithm>

#include "battle/piece_catalogue.h"
#include "battle/scene_controller.h"
#include "battle/waves/stage_standing.h"
#include "core/utility/selection.h"

namespace cg {

CG_DEFINE_CLASS(GetCardItemByChapter)

void GetCardItemByChapter::describe(ClassBuilder<GetCardItemByChapter>& c) {
    c.field("chapter1percent", &GetCardItemByChapter::chapter1percent)
        .field("chapter2percent", &GetCardItemByChapter::chapter2percent)
        .field("chapter3percent", &GetCardItemByChapter::chapter3percent);
}

void GetCardItemByChapter::addToList(std::vector<GameItem>& list) {
    // Built once, so later changes to the percent fields have no effect. Position 0 is rarity 1:
    // {70, 30} gives rarity 1 weight 70 and rarity 2 weight 30.
    if (chapterRarityWeights_.empty()) {
        const std::vector<int>* percents[] = {&chapter1percent, &chapter2percent, &chapter3percent};
        for (int chapter = 1; chapter <= 3; ++chapter) {
            auto& weights = chapterRarityWeights_[chapter];
            const std::vector<int>& p = *percents[chapter - 1];
            for (std::size_t i = 0; i < p.size(); ++i) weights.emplace_back(static_cast<int>(i) + 1, p[i]);
        }
    }
    auto found = chapterRarityWeights_.find(StageStanding::chapter);
    if (found == chapterRarityWeights_.end()) return;
    SceneController* sc = SceneController::SC();
    Random fallback(Random::freshSeed());
    Random& random = sc ? sc->RandomValueGenerator() : fallback;
    const PieceCatalogue::RarityMap byRarity = PieceCatalogue::Rarity_Level1CardsDicCopy();
    // Counts the templates that can be drawn at all, so the loop ends when they run out: rarities
    // with 2 and 3 templates allow 5 draws, even if 8 are asked for.
    std::size_t offered = 0;
    for (const auto& [rarity, weight] : found->second)
        if (weight > 0)
            if (auto it = byRarity.find(rarity); it != byRarity.end()) offered += it->second.size();
    std::vector<const Template*> drawn;
    for (int i = 0; i < condition_Count && drawn.size() < offered; ++i) {
        auto rarities = Utility::randomSelectByPercent(found->second, 1, true, random);
        if (rarities.empty()) break;
        auto it = byRarity.find(rarities.front());
        if (it == byRarity.end()) continue;
        std::vector<const Template*> left;
        for (const Template* t : it->second)
            if (std::find(drawn.begin(), drawn.end(), t) == drawn.end()) left.push_back(t);
        if (left.empty()) continue;
        const Template* pick = left[static_cast<std::size_t>(random.range(static_cast<int>(left.size())))];
        drawn.push_back(pick);
        list.push_back(GameItem{pick, {}, {}, {}});
    }
}

}  // namespace cg
