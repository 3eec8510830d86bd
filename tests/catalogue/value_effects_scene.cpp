#include "value_effects_scene.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "abilities/abilities_classes.h"
#include "battle/battle_tasks.h"
#include "battle/display/flotage.h"
#include "catalogue/catalogue_classes.h"
#include "core/resource_loader.h"

namespace cg::test {

namespace {
std::filesystem::path fixtures(const char* name) {
    const char* root = std::getenv("CARDGAME_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/fixtures" / name;
}
}  // namespace

ValueEffectsTest::ValueEffectsTest() {
    // The battle fixture loaded the battle's content alone; load it again with the catalogue's.
    ResourceLoader::shutdown();
    registerAbilitiesClasses(classes);
    registerCatalogueClasses(classes);
    ResourceLoader::initialize(classes, {fixtures("battle"), fixtures("catalogue")});
}

void ValueEffectsTest::SetUp() {
    startBattle("Stage_Empty");
}

TempCommonAbility& ValueEffectsTest::tca(Entity& owner, const std::string& prefab) {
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
