#pragma once
// The battle fixture for the movement, touch and hand effects: the classes of every layer up to
// the catalogue, the content of tests/fixtures/battle with tests/fixtures/catalogue on top, a way
// to run one effect directly on the live battle, and the names of the pieces an event involved.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "abilities/ability/effection.h"
#include "battle/battle_scene.h"

namespace cg::test {

class MoveEffectsTest : public BattleSceneTest {
  protected:
    MoveEffectsTest();

    // Runs the effect's task on the application controller, as a configurable ability would, with
    // the owner, the goals and the record, and settles.
    void run(Effection& effect, Entity* owner, const std::vector<GridObject*>& goals,
             std::shared_ptr<EventData> record = {});
    // Adds the ability template of that name to the object and lets it register.
    void grant(Entity& owner, const std::string& prefab);
    // Announces an empty record under the key on the battle's notifier and settles.
    void announce(EventEnums key);
    // The name of the template of the piece now at the cell, or "-".
    std::string at(int x, int y) const;
    // The names of the pieces on the rows (bottom row first), one text per row.
    std::vector<std::string> board() const;
    // Destroys every piece on the battlefield and settles.
    void clearBoard();
    // The live pieces of that template on the battlefield.
    int countOf(const std::string& prefab) const;
};

}  // namespace cg::test
