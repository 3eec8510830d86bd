#include "move_effects_scene.h"

#include "battle/battle_tasks.h"

namespace cg::test {

void MoveEffectsTest::run(Effection& effect, Entity* owner, const std::vector<GridObject*>& goals,
                          std::shared_ptr<EventData> record) {
    Task task = effect.effct(owner, Effection::toGoals(goals), record.get());
    BattleTasks::startOnController(std::move(task), bc(), "effct");
    settle();
}

void MoveEffectsTest::grantAndSettle(Entity& owner, const std::string& prefab) {
    grant(owner, prefab);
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
