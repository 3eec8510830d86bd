#pragma once
// The battle fixture with the catalogue: the classes of every layer up to the catalogue, and the
// content of tests/fixtures/battle with tests/fixtures/catalogue on top.
#include <functional>
#include <stdexcept>
#include <string>

#include "abilities/ability/ability.h"
#include "battle/battle_scene.h"

namespace cg::test {

class CatalogueSceneTest : public BattleSceneTest {
  protected:
    CatalogueSceneTest();

    // Adds the ability template of that name to the object; the new ability (of class T).
    template <typename T = Ability>
    T& grant(Entity& owner, const std::string& prefab) {
        auto* ability = dynamic_cast<T*>(owner.addAbility(prefab));
        if (!ability) throw std::runtime_error("the template " + prefab + " is not the expected ability");
        return *ability;
    }
    // The first ability of class T the object holds.
    template <typename T>
    T& abilityOf(Entity& owner) {
        for (EntityAttachment* a : owner.Abilities())
            if (auto* typed = dynamic_cast<T*>(a)) return *typed;
        throw std::runtime_error("no ability of the expected class");
    }
    // One real turn change (after a frame, so that new abilities have registered).
    // `afterTurnEnd` runs inside the TurnEndEvent, once every ability has reacted to it.
    void endTurn(const std::function<void()>& afterTurnEnd = {});
    // Whether a counted task of that name is running now.
    static bool counting(const std::string& name);
};

}  // namespace cg::test
