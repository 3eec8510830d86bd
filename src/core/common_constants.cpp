/*
 * Keeps a single weak handle to the configuration object in force and routes creation, lookup and
 * teardown through it. createFromContent instantiates the template, awake claims the handle during
 * that call, and createFromContent then reads the handle back to learn whether the copy really
 * woke up. start and onDestroy compare themselves with the handle first, so a surplus copy changes
 * nothing shared. The applied frame rate is kept beside the handle, not in the object.
 */
#include "core/common_constants.h"

#include <algorithm>
#include <cstdint>

#include "core/resource_loader.h"
#include "platform/engine.h"
#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(CommonConstants)

namespace {
Weak<CommonConstants>& single() {
    static Weak<CommonConstants> s;
    return s;
}
// Outlives the instance: onDestroy clears the handle but not this, so the last applied rate is
// still reported afterwards.
int appliedFrameRate = 0;
}  // namespace

void CommonConstants::describe(ClassBuilder<CommonConstants>& c) {
    c.field("isTest", &CommonConstants::isTest)
        .field("noEnemyIcon", &CommonConstants::noEnemyIcon)
        .field("goalFPS", &CommonConstants::goalFPS)
        .field("enemyPowerRisePercentEveryStage", &CommonConstants::enemyPowerRisePercentEveryStage)
        .field("enemyWorthRisePercentEveryStage", &CommonConstants::enemyWorthRisePercentEveryStage)
        .field("enemyPowerRisePercentIfTest", &CommonConstants::enemyPowerRisePercentIfTest)
        .property("IsTest", &CommonConstants::IsTest)
        .property("EnemyPowerRisePercentEveryStage", &CommonConstants::EnemyPowerRisePercentEveryStage)
        .property("EnemyWorthRisePercentEveryStage", &CommonConstants::EnemyWorthRisePercentEveryStage)
        .property("EnemyPowerRisePercentIfTest", &CommonConstants::EnemyPowerRisePercentIfTest);
}

CommonConstants* CommonConstants::Single() {
    return single().get();
}

const CommonConstants& CommonConstants::InForce() {
    if (const CommonConstants* inForce = single().get()) return *inForce;
    throw GameError("no CommonConstants in force: the game creates it from the template " +
                    std::string(kTemplateName));
}

CommonConstants& CommonConstants::createFromContent() {
    if (CommonConstants* inForce = single().get()) return *inForce;
    const Template* stored = ResourceLoader::getPrefabNoWarning(kTemplateName);
    if (!stored) throw GameError("the content has no template " + std::string(kTemplateName));
    // Checked before instantiating, so that an unfit template leaves no stray object in the scene.
    if (!stored->component<CommonConstants>())
        throw GameError("the template " + std::string(kTemplateName) + " carries no CommonConstants");
    // Waking up, it makes itself the instance in force and moves to the persistent scene.
    GameObject& made = stored->instantiate(Engine::get().activeScene());
    if (CommonConstants* inForce = single().get()) return *inForce;
    Engine::get().destroyImmediate(made);  // switched off: it never woke up
    throw GameError("the template " + std::string(kTemplateName) + " is switched off");
}

int CommonConstants::targetFrameRate() {
    return appliedFrameRate;
}

void CommonConstants::awake() {
    // A surplus copy returns before the lines below, so the frame rate and the handle of the first
    // instance stay as they were. Destroying the whole scene object takes along whatever else it
    // carries.
    if (CommonConstants* inForce = single().get(); inForce && inForce != this) {
        Engine::get().destroy(gameObject());
        return;
    }
    appliedFrameRate = goalFPS;
    single() = this;
    // The component may sit on a child object, so the topmost parent is looked up and the whole
    // tree is kept.
    GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    Engine::get().keepAcrossScenes(*root);
}

void CommonConstants::start() {
    if (single().get() != this) return;
    // Clears the field itself, so that code reading it directly agrees with the getter: with
    // isTest false, the default 0.1 becomes 0.
    if (!IsTest()) enemyPowerRisePercentIfTest = 0;
}

void CommonConstants::onDestroy() {
    // A surplus copy is destroyed while another instance is in force, and must not clear that
    // one's handle.
    if (single().get() == this) single().reset();
}

GameObject& CommonConstants::NoEnemyIconIns() const {
    if (!noEnemyIcon) throw GameError("CommonConstants.noEnemyIcon未设置");
    return noEnemyIcon->instantiate(Engine::get().activeScene());
}

std::vector<Directions> CommonConstants::DIRECTIONS() {
    return {CommonConstantsData::DIRECTIONS.begin(), CommonConstantsData::DIRECTIONS.end()};
}

const std::vector<std::type_index>& CommonConstants::numberTypes() {
    static const std::vector<std::type_index> types = {typeid(std::int32_t),  typeid(float),
                                                       typeid(std::int64_t),  typeid(double),
                                                       typeid(std::uint32_t), typeid(std::uint8_t)};
    return types;
}

bool CommonConstants::isNumberType(std::type_index type) {
    const auto& types = numberTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace cg
