#pragma once
// A battle built from the fixture content under tests/fixtures/battle: the battle root with its
// display, a chosen stage, and an application controller. Events announced on the battle's
// notifier can be recorded by key.
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_field_controller.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "events/event_enums.h"
#include "platform/class_registry.h"
#include "support/engine_fixture.h"

namespace cg {
class CardsPanel;
}

namespace cg::test {

// Sets every battle and turn hook that is unset to a no-op, as the game's composition would set
// them to the real parts: a battle root refuses to start while one is missing.
void installStubHooks();

class BattleSceneTest : public EngineTest {
  protected:
    BattleSceneTest();
    ~BattleSceneTest() override;

    // Instantiates the battle root with the stage as SelectMap and runs the first frame.
    void startBattle(const std::string& stage);
    SceneController& sc() const { return *SceneController::SC(); }
    BattleFieldController& bc() const { return *BattleFieldController::BC(); }
    Floor& floorAt(int x, int y) const { return *sc().getFloor(x, y); }
    // A new piece of the template entering the grid at the cell.
    NotFloor& place(const std::string& prefab, int x, int y);
    // A card of the template outside the battlefield, lying in the hand slot `slot`.
    NotFloor& card(const std::string& prefab, int slot);
    // The hand of a stage that has one, its slots built from an empty deck, cards of a template
    // made into a slot or onto the draw pile, and each slot's card name left to right ("-": empty).
    CardsPanel& hand() const;
    void buildSlots();
    NotFloor& toSlot(const std::string& prefab, int slot);
    NotFloor& toPile(const std::string& prefab);
    std::vector<std::string> slotNames() const;
    // Records the keys (and, through `seen`, whatever the caller wants) of every announced event.
    void record(EventEnums key, std::function<void(EventData&)> seen = {});
    // Runs frames until nothing is pending.
    void settle() {
        frames(1);
        engine->runUntilIdle(2000);
    }

    ClassRegistry classes;
    std::vector<EventEnums> events;
};

}  // namespace cg::test
