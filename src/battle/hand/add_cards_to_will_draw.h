#pragma once
// AddCardsToWillDraw: a stage behaviour that, on "OnGameStart", adds cards to the hand's
// will-draw pile (isAddToWillDrawOrDeck) or to the deck: the authored willAdd followed by one
// draw of getStartDeckStrategy, when that is set.
//
// The strategy is a weighted list of templates (a PersistentTemplateProbabilityList data asset).
#include <memory>
#include <vector>

#include "core/extension.h"
#include "core/lists/list_kinds.h"
#include "platform/prefab_ref.h"

namespace cg {

class NotFloor;

class AddCardsToWillDraw : public Extension {
    CG_CLASS(AddCardsToWillDraw, Extension)
  public:
    std::vector<PrefabRef<NotFloor>> willAdd;
    std::shared_ptr<PersistentTemplateProbabilityList> getStartDeckStrategy;
    bool isAddToWillDrawOrDeck = true;

    // willAdd, then one draw of the strategy, without empty entries.
    std::vector<const Template*> WillAdd() const;

    void OnGameStart();

    static void describe(ClassBuilder<AddCardsToWillDraw>& c);
};

}  // namespace cg
