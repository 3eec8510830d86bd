/*
 * Loads an event condition and goal getters by asset name and tries them around one Knight at
 * (2,2). As neighbours are added, the condition's yes or no is checked first, then the getter's
 * actual list.
 */
#include <gtest/gtest.h>

#include "abilities/event_conditions/is_goal_getter_result_exist.h"
#include "abilities/goals/get_around_goal_getter.h"
#include "abilities/goals/get_put_or_move_event_dest_grid.h"
#include "ability_scene.h"
#include "core/resource_loader.h"

namespace cg::test {
namespace {

using PredicateContentTest = AbilitySceneTest;

// Predicates authored as data assets refer to one another by name and work on the board.
TEST_F(PredicateContentTest, AuthoredPredicatesLoadAndWorkTogether) {
    startBattle("Stage_Full");
    auto exists = ResourceLoader::getDataAsset<IsGoalGetterResultExist>("EnemyRoleAroundExists");
    ASSERT_NE(exists, nullptr);
    auto around = ResourceLoader::getDataAsset<GetAroundGoalGetter>("EnemyRolesAround");
    ASSERT_NE(around, nullptr);
    EXPECT_EQ(around->goalGetterCondition.size(), 1u);
    EXPECT_EQ(ResourceLoader::getDataAsset<GetPutOrMoveEventDestGrid>("PutDestCard")->getWhatThing,
              GetPutOrMoveEventDestGrid::GetWhat::SameXCard);

    NotFloor& owner = place("Knight", 2, 2);
    NotFloor& weakSlime = place("Slime", 2, 3);
    weakSlime.setPower(1);
    place("Knight", 3, 2).setPower(5);  // a player role: filtered out
    // No neighbour qualifies: the Slime has too little power at 1, and the second Knight is strong
    // but no enemy.
    EXPECT_FALSE(exists->isOk(&owner, nullptr));
    NotFloor& strongSlime = place("Slime", 1, 2);
    strongSlime.setPower(3);
    EXPECT_TRUE(exists->isOk(&owner, nullptr));
    const GridObjectList goals = around->getGoal(&owner, nullptr);
    // The weak Slime is still adjacent, so a single goal shows that power 1 is refused and 3
    // accepted.
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(goals[0].get(), &strongSlime);
}

}  // namespace
}  // namespace cg::test
