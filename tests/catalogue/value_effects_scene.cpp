/*
 * Starts each test on the empty stage and supplies helpers that grant an ability or announce a
 * record, then settle, so results can be checked at once. Floating texts are gathered by walking
 * the active scene from its roots.
 */
#include "value_effects_scene.h"

#include <fmt/format.h>

#include "battle/battle_tasks.h"
#include "battle/display/flotage.h"

namespace cg::test {

void ValueEffectsTest::SetUp() {
    startBattle("Stage_Empty");
}

TempCommonAbility& ValueEffectsTest::tca(Entity& owner, const std::string& prefab) {
    // The cast gives null both when no ability was added and when it is of another type, so one
    // check covers both.
    auto* ability = dynamic_cast<TempCommonAbility*>(owner.addAbility(prefab));
    if (!ability) throw std::runtime_error(prefab + " is not a configurable ability");
    settle();
    return *ability;
}

void ValueEffectsTest::announce(EventEnums key, std::shared_ptr<EventData> record) {
    BattleTasks::notify(key, std::move(record));
    settle();
}

std::vector<std::string> ValueEffectsTest::flotageTexts() const {
    std::vector<std::string> texts;
    for (GameObject* root : engine->activeScene().roots())
        for (Flotage* f : root->getBehavioursInChildren<Flotage>(true))
            if (f->gameObject().activeInHierarchy())
                if (UiText* text = f->FlotageText()) {
                    const Vec3 at = f->gameObject().position();
                    texts.push_back(fmt::format("{}@{},{}", text->text, at.x, at.y));
                }
    return texts;
}

}  // namespace cg::test
