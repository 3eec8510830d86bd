/*
 * Checks which CommonConstants instance is in force, when its test-only values apply, and what its
 * icon and table accessors return. The fixture writes three prefab files and loads them before a
 * test body runs; create() then instantiates a template in the active scene and returns its
 * behaviour. Frames are stepped by hand, because the removal of a second instance and the reset of
 * a field are checked after a frame has run.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/common_constants.h"
#include "platform/engine.h"
#include "platform/error.h"
#include "registry_fixture.h"

namespace cg::test {
namespace {

class CommonConstantsTest : public RegistryTest {
  protected:
    CommonConstantsTest() {
        // isTest is left out here, so this template plays the release build, while TestConstants
        // plays the test build.
        write(
            "Prefabs/Constants.json",
            R"({"components": [{"class": "CommonConstants", "goalFPS": 45, "noEnemyIcon": {"prefab": "NoEnemyIcon"}}]})");
        write("Prefabs/TestConstants.json",
              R"({"components": [{"class": "CommonConstants", "isTest": true}]})");
        write("Prefabs/NoEnemyIcon.json", R"({"position": [0, 0.5]})");
        load();
    }
    // The behaviour pointer is dereferenced unchecked, so the template must carry a
    // CommonConstants.
    CommonConstants& create(std::string_view templateName) {
        return *ResourceLoader::getPrefab(templateName)
                    .instantiate(engine->activeScene())
                    .getBehaviour<CommonConstants>();
    }
};

TEST_F(CommonConstantsTest, TheFirstInstanceStaysInForceAcrossScenes) {
    engine->registerScene("Main", [](Scene&) {});
    CommonConstants& first = create("Constants");
    EXPECT_EQ(CommonConstants::Single(), &first);
    EXPECT_EQ(CommonConstants::targetFrameRate(), 45);
    // It was created in the active scene but now belongs to the persistent one, so loadScene()
    // below does not take it away.
    EXPECT_EQ(first.gameObject().scene(), &engine->persistentScene());

    // The next one (a scene's own copy) removes itself.
    Weak<GameObject> second = &create("TestConstants").gameObject();
    frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(CommonConstants::Single(), &first);

    engine->loadScene("Main");
    frames(2);
    EXPECT_EQ(CommonConstants::Single(), &first);
}

TEST_F(CommonConstantsTest, OutsideTestBuildsTheTestPowerRiseIsZeroFromTheFirstFrame) {
    EXPECT_THROW(CommonConstants::InForce(), GameError);
    CommonConstants& release = create("Constants");
    EXPECT_EQ(&CommonConstants::InForce(), &release);
    // The raw field still holds 0.1 while the accessor already gives 0; one frame later the field
    // is 0 too.
    EXPECT_FLOAT_EQ(release.enemyPowerRisePercentIfTest, 0.1f);
    EXPECT_FLOAT_EQ(release.EnemyPowerRisePercentIfTest(), 0.0f);  // also before the first frame
    frames(1);
    EXPECT_FLOAT_EQ(release.enemyPowerRisePercentIfTest, 0.0f);
    EXPECT_FLOAT_EQ(release.enemyWorthRisePercentEveryStage, 0.1f);
    // The release instance has to go first, or the test instance would remove itself as a second
    // one.
    engine->destroyImmediate(release.gameObject());
    EXPECT_EQ(CommonConstants::Single(), nullptr);

    CommonConstants& test = create("TestConstants");
    frames(1);
    EXPECT_TRUE(test.IsTest());
    EXPECT_FLOAT_EQ(test.EnemyPowerRisePercentIfTest(), 0.1f);
    EXPECT_THROW(test.NoEnemyIconIns(), GameError);  // no icon set
}

TEST_F(CommonConstantsTest, EachIconReadIsANewCopy) {
    CommonConstants& constants = create("Constants");
    GameObject& a = constants.NoEnemyIconIns();
    GameObject& b = constants.NoEnemyIconIns();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.scene(), &engine->activeScene());
    // The file gives two numbers, [0, 0.5], and z stays 0.
    EXPECT_EQ(a.localPosition(), (Vec3{0, 0.5f, 0}));
}

TEST(CommonConstants, FixedTables) {
    EXPECT_EQ(CommonConstants::DIRECTIONS(), (std::vector<Directions>{Directions::Up, Directions::Right,
                                                                      Directions::Down, Directions::Left}));
    EXPECT_EQ(CommonConstants::DIRECTION_CHINESE(Directions::Down), "下");
    EXPECT_EQ(CommonConstants::numberTypes(),
              (std::vector<std::type_index>{typeid(std::int32_t), typeid(float), typeid(std::int64_t),
                                            typeid(double), typeid(std::uint32_t), typeid(std::uint8_t)}));
    EXPECT_TRUE(CommonConstants::isNumberType(typeid(double)));
    // bool is an arithmetic type in C++, yet it does not count as a number here.
    EXPECT_FALSE(CommonConstants::isNumberType(typeid(bool)));
    EXPECT_EQ(CommonConstants::CurrentArchiveVersion, "1");
    EXPECT_EQ(CommonConstants::TypeNameString, "Type");
}

}  // namespace
}  // namespace cg::test
