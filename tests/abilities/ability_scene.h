#pragma once
// The battle fixture with the abilities layer: the battle's classes and content, plus the
// abilities' classes, the test-only ability kinds below and the content of tests/fixtures/abilities.
#include <string>
#include <vector>

#include "abilities/ability/ability.h"
#include "abilities/goals/goal_getter.h"
#include "battle/battle_scene.h"

namespace cg::test {

// A test-only ability kind: on its first frame it registers invoke under `eventEnum` and records
// each reaction as its `label` in `calls`.
class ProbeAbility : public Ability {
    CG_CLASS(ProbeAbility, Ability)
  public:
    EventEnums eventEnum = EventEnums::OnBureauStart;
    std::string label;
    static inline std::vector<std::string> calls;
    // The scene object name of the acting owner (ActingBelongTo) of each reaction.
    static inline std::vector<std::string> actors;

    Task invokeAbility(EventData& data) override;
    static void describe(ClassBuilder<ProbeAbility>& c);

  protected:
    void start() override;
};

// A test-only goal getter: the objects of `targets`, in order.
class ListedGoals : public GoalGetter {
    CG_CLASS(ListedGoals, GoalGetter)
  public:
    static inline GridObjectList targets;
    void get(GridObjectList& returnData, Entity*, EventData*) const override {
        returnData.insert(returnData.end(), targets.begin(), targets.end());
    }
};

class AbilitySceneTest : public BattleSceneTest {
  protected:
    AbilitySceneTest();
    ~AbilitySceneTest() override;

    // Adds the ability template of that name to the object; the new ability (of class T).
    template <typename T = Ability>
    T& grant(Entity& owner, const std::string& prefab) {
        EntityAttachment* added = owner.addAbility(prefab);
        auto* ability = dynamic_cast<T*>(added);
        if (!ability) throw std::runtime_error("the template " + prefab + " is not the expected ability");
        return *ability;
    }
    // Announces an empty record under the key on the battle's notifier and settles.
    void announce(EventEnums key);
    void announce(EventEnums key, std::shared_ptr<EventData> record);
};

}  // namespace cg::test
