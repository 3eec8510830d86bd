#pragma once
// CommonConstants: the one global configuration object of the application, a behaviour that lives
// across scene changes. The first one to wake up is the instance in force (Single()): it applies
// its target frame rate and moves its root object to the persistent scene. A later one (the
// next scene's copy) destroys its own scene object.
//
// On its first frame, outside a test build (isTest false), enemyPowerRisePercentIfTest becomes 0;
// the property EnemyPowerRisePercentIfTest reads 0 outside a test build even before that frame.
//
// The game creates one from the content's template "CommonConstants" when it starts
// (createFromContent); it lives until the engine goes. The battle's enemy formulas read the rise
// factors from the one in force (InForce), so a battle without one fails loudly.
//
// The fixed data (directions, archive version and keys, defaults) is CommonConstantsData's.
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/common_constants_data.h"
#include "platform/behaviour.h"
#include "platform/prefab_ref.h"

namespace cg {

class CommonConstants : public Behaviour {
    CG_CLASS(CommonConstants, Behaviour)
  public:
    // Authored fields, in order.
    bool isTest = false;
    PrefabRef<> noEnemyIcon;
    int goalFPS = CommonConstantsData::defaultGoalFPS;
    float enemyPowerRisePercentEveryStage = 0;
    float enemyWorthRisePercentEveryStage = CommonConstantsData::defaultEnemyWorthRisePercentEveryStage;
    float enemyPowerRisePercentIfTest = CommonConstantsData::defaultEnemyPowerRisePercentIfTest;

    static constexpr std::string_view CurrentArchiveVersion = CommonConstantsData::CurrentArchiveVersion;
    static constexpr std::string_view TypeNameString = CommonConstantsData::TypeNameString;

    // The template the game creates its instance from.
    static constexpr std::string_view kTemplateName = "CommonConstants";

    // The instance in force, or nullptr.
    static CommonConstants* Single();
    // The instance in force; none is a GameError naming the template that creates it.
    static const CommonConstants& InForce();
    // Instantiates the template "CommonConstants" unless an instance is in force already, and
    // returns the one in force. A content without that template (or whose template carries no
    // CommonConstants) is a GameError.
    static CommonConstants& createFromContent();

    bool IsTest() const { return isTest; }
    float EnemyPowerRisePercentEveryStage() const { return enemyPowerRisePercentEveryStage; }
    float EnemyWorthRisePercentEveryStage() const { return enemyWorthRisePercentEveryStage; }
    // The test build's extra enemy power: 0 outside a test build.
    float EnemyPowerRisePercentIfTest() const { return isTest ? enemyPowerRisePercentIfTest : 0.0f; }
    // A new copy of the no-enemy icon on each call, a root of the active scene (callers move it
    // where it belongs). No icon template set is an error.
    GameObject& NoEnemyIconIns() const;

    // The four directions, clockwise from Up: a new list on every call.
    static std::vector<Directions> DIRECTIONS();
    // The display word of a direction ("上", "右", "下", "左").
    static std::string_view DIRECTION_CHINESE(Directions d) {
        return CommonConstantsData::directionChinese(d);
    }

    // The numeric field types a condition may compare as numbers: int32, float, int64, double,
    // uint32, byte, in this order.
    static const std::vector<std::type_index>& numberTypes();
    static bool isNumberType(std::type_index type);

    // The frame rate the instance in force asked for (0 before one woke up). The engine's frame
    // loop is fed by the front ends, which read it.
    static int targetFrameRate();

    static void describe(ClassBuilder<CommonConstants>& c);

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

}  // namespace cg
