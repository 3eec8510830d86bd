/*
 * Reloads the resources with the catalogue's classes and content, then gives tests helpers that
 * run an effect, grant an ability or announce an event. These helpers settle the battle before
 * they return, so a test can read the pieces straight afterwards. The text views of the grid go
 * through at, which treats a destroyed piece like an empty cell.
 */
#include "move_effects_scene.h"

#include <cstdlib>
#include <filesystem>

#include "abilities/abilities_classes.h"
#include "battle/battle_tasks.h"
#include "catalogue/catalogue_classes.h"
#include "core/resource_loader.h"

namespace cg::test {

namespace {
// Without CARDGAME_SOURCE_DIR the path is relative to the working directory, which must then be
// the source root.
std::filesystem::path fixtures(const char* name) {
    const char* root = std::getenv("CARDGAME_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/fixtures" / name;
}
}  // namespace

MoveEffectsTest::MoveEffectsTest() {
    // The battle fixture loaded the battle's content alone; load it again with the catalogue's.
    ResourceLoader::shutdown();
    // Both registrations precede initialize, which is handed the filled registry.
    registerAbilitiesClasses(classes);
    registerCatalogueClasses(classes);
    ResourceLoader::initialize(classes, {fixtures("battle"), fixtures("catalogue")});
}

void MoveEffectsTest::run(Effection& effect, Entity* owner, const std::vector<GridObject*>& goals,
                          std::shared_ptr<EventData> record) {
    // The effect gets a bare pointer; the by-value record parameter keeps the object alive until
    // settle has returned.
    Task task = effect.effct(owner, Effection::toGoals(goals), record.get());
    BattleTasks::startOnController(std::move(task), bc(), "effct");
    settle();
}

void MoveEffectsTest::grant(Entity& owner, const std::string& prefab) {
    // Throwing stops the test here, so it can't go on to check a piece that lacks its ability.
    if (!owner.addAbility(prefab)) throw std::runtime_error("no ability template " + prefab);
    settle();
}

void MoveEffectsTest::announce(EventEnums key) {
    BattleTasks::notify(key, std::make_shared<EventData>());
    settle();
}

std::string MoveEffectsTest::at(int x, int y) const {
    NotFloor* piece = sc().getNotFloor(x, y);
    return piece && !piece->IsThisDestroyed() ? piece->PrefabName() : "-";
}

std::vector<std::string> MoveEffectsTest::board() const {
    std::vector<std::string> rows;
    for (int y = 0; y < sc().yRow; ++y) {
        std::string row;
        for (int x = 0; x < sc().xColumn; ++x) row += (x ? " " : "") + at(x, y);
        rows.push_back(row);
    }
    return rows;
}

void MoveEffectsTest::clearBoard() {
    for (int y = 0; y <= sc().yRow; ++y)
        for (int x = 0; x < sc().xColumn; ++x)
            if (NotFloor* piece = sc().getNotFloor(x, y); piece && !piece->IsThisDestroyed())
                piece->destroyGameObject();
    settle();
}

int MoveEffectsTest::countOf(const std::string& prefab) const {
    int n = 0;
    for (int y = 0; y < sc().yRow; ++y)
        for (int x = 0; x < sc().xColumn; ++x) n += at(x, y) == prefab ? 1 : 0;
    return n;
}

}  // namespace cg::test
