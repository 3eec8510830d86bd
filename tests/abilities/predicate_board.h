#pragma once
// A battle on a fixture stage (the empty 6 x 8 one unless told) for the predicate and goal getter tests, with
// helpers that place pieces, build predicates in code and name the objects of a result.
#include <memory>
#include <string>
#include <vector>

#include "abilities/candidates.h"
#include "battle/battle_scene.h"
#include "battle/grid_object.h"

namespace cg::test {

class PredicateBoardTest : public BattleSceneTest {
  protected:
    explicit PredicateBoardTest(const std::string& stage = "Stage_Full") {
        startBattle(stage);
        sc().RandomValueGenerator().reseed(11);
    }

    template <typename T>
    static std::shared_ptr<T> make() {
        return std::make_shared<T>();
    }
    // A piece of the template at the cell, with the given tags instead of its template's.
    NotFloor& piece(const std::string& prefab, int x, int y, std::vector<NotFloorTags> tags) {
        NotFloor& p = place(prefab, x, y);
        p.tags = std::move(tags);
        return p;
    }

    // "Knight(2,3)" for a piece, "Floor(2,3)" for a floor, "-" for nothing.
    static std::string nameOf(const Object* object) {
        const auto* grid = dynamic_cast<const GridObject*>(object);
        if (!grid) return "-";
        const char* kind = dynamic_cast<const Floor*>(grid) ? "Floor" : nullptr;
        const std::string label = kind ? kind : grid->PrefabName();
        return label + "(" + std::to_string(grid->GridPosition().x) + "," +
               std::to_string(grid->GridPosition().y) + ")";
    }
    template <typename T>
    static std::vector<std::string> names(const std::vector<Weak<T>>& list) {
        std::vector<std::string> out;
        for (const auto& element : list) out.push_back(nameOf(element.get()));
        return out;
    }
    template <typename... T>
    static Candidates candidates(T*... objects) {
        return Candidates{Weak<Object>(static_cast<Object*>(objects))...};
    }
};

}  // namespace cg::test
