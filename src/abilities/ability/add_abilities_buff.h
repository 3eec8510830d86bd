#pragma once
// AddAbilitiesBuff: a halo. It grants every ability of abilitiesNeedToAdd to each object its goal
// getters choose, and keeps what it granted per object. Whenever a piece enters the battlefield,
// dies, moves or goes back to the stage deck it chooses again: objects still chosen keep the
// instances they have, new ones get fresh instances (whose Halo is this buff), and objects no
// longer chosen lose theirs. While its owner is not on the battlefield (in the hand, the piles,
// the deck) it chooses no one, so leaving the board takes back every grant. Cancelling (on its
// destroy, among others) takes back everything.
//
// The owner of a buff is a grid object. A goal getter that lists an object twice grants it once.
//
// Named fields: addAbilityGoalGetters, abilitiesNeedToAdd, gridObject_AbilitiesDicArchive
// (private). The granted map is run-time state, saved as "GridObject_AbilitiesDic".
#include <utility>
#include <vector>

#include "abilities/ability/buff.h"
#include "abilities/goals/goal_getter.h"

namespace cg {

class AddAbilitiesBuff : public Buff {
    CG_CLASS(AddAbilitiesBuff, Buff)
  public:
    using Granted = std::vector<std::pair<Weak<GridObject>, std::vector<Weak<Ability>>>>;

    GoalGetterList addAbilityGoalGetters;
    std::vector<PrefabRef<Ability>> abilitiesNeedToAdd;
    // What this buff has granted: per object, in the order the objects were chosen, the ability
    // instances made for it.
    Granted gridObject_AbilitiesDic;
    // Between a restore and the relinking message: the saved map.
    Archive gridObject_AbilitiesDicArchive;

    // Chooses the targets again (see above) and finishes at once.
    Task invokeAbility(EventData& data) override;
    // The same; `data` is nothing on the first run.
    void reevaluate(EventData* data);
    void cancelAbility() override;

    // The abilities granted to the object (empty when it is not a target).
    std::vector<Ability*> grantedTo(const GridObject& target) const;

    // The Ability record plus "GridObject_AbilitiesDic": per target's scene object name, the scene
    // object names of the abilities granted to it.
    Archive getArchive() override;
    void initializeByArchive(const Archive& archive) override;
    // Relinks the halo (Ability) and rebuilds the granted map by names; names that find nothing
    // are left out with a warning.
    void loadObjectOnLoadArchive() override;

    static void describe(ClassBuilder<AddAbilitiesBuff>& c);

  protected:
    // First frame: the tags, the first grant unless restored, then the four re-evaluation keys.
    void start() override;
    void beforeDestroyThis() override;

  private:
    static void takeBack(GridObject& target, const std::vector<Weak<Ability>>& abilities);
};

}  // namespace cg
