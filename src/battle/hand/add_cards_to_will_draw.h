#pragma once
// AddCardsToWillDraw: a stage behaviour that, on "OnGameStart", adds cards to the hand's
// will-draw pile (isAddToWillDrawOrDeck) or to the deck: the authored willAdd followed by one
// draw of getStartDeckStrategy, when that is set.
//
// The strategy is a probability list of templates built with the item strategies; this class
// reaches it only through drawTemplates, so it needs nothing of those classes.
#include <functional>
#include <memory>
#include <vector>

#include "core/extension.h"
#include "platform/asset.h"
#include "platform/prefab_ref.h"

namespace cg {

class NotFloor;

class AddCardsToWillDraw : public Extension {
    CG_CLASS(AddCardsToWillDraw, Extension)
  public:
    std::vector<PrefabRef<NotFloor>> willAdd;
    std::shared_ptr<Asset> getStartDeckStrategy;
    bool isAddToWillDrawOrDeck = true;

    // One random draw of a probability list of templates. Unset: the strategy adds nothing, with
    // a warning.
    static inline std::function<std::vector<const Template*>(const Asset& strategy)> drawTemplates;

    // willAdd, then one draw of the strategy, without empty entries.
    std::vector<const Template*> WillAdd() const;

    void OnGameStart();

    static void describe(ClassBuilder<AddCardsToWillDraw>& c);
};

}  // namespace cg
