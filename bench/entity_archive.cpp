// Saving and restoring entities: a battlefield's worth of records (60 entities, each with three
// abilities) turned into archive text, and the same records restored onto fresh copies. The
// battle collects such a snapshot at every turn end.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/entity_attachment.h"
#include "platform/clone.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
using namespace cg;

// The described fields cover an int, a float, a vector and a string, so a record holds a mix of
// value kinds.
class BenchEntity : public Entity {
    CG_CLASS(BenchEntity, Entity)
  public:
    int power = 3;
    float rarity = 1.5f;
    Vec2i gridPosition{2, 4};
    std::string camp = "Player";
    // There is no higher level for this entity, so the answer is null whatever the argument.
    Entity* getOneUpLevelPrefab(int) override { return nullptr; }
    static void describe(ClassBuilder<BenchEntity>& c) {
        c.field("power", &BenchEntity::power)
            .field("rarity", &BenchEntity::rarity)
            .field("gridPosition", &BenchEntity::gridPosition)
            .field("camp", &BenchEntity::camp);
    }
};
CG_DEFINE_CLASS(BenchEntity)

class BenchSkill : public EntityAttachment {
    CG_CLASS(BenchSkill, EntityAttachment)
  public:
    int countDown = 2;
    bool isAddBelongTo = false;
    static void describe(ClassBuilder<BenchSkill>& c) {
        c.field("countDown", &BenchSkill::countDown).field("isAddBelongTo", &BenchSkill::isAddBelongTo);
    }
};
CG_DEFINE_CLASS(BenchSkill)

constexpr int kEntities = 60;

// Builds the source piece in code, outside any scene: a root with the entity and an Abilities
// child holding three skills, five objects in all. prefabName is set by hand because no content
// store loads this piece. The caller owns the result and copies it through board.
std::unique_ptr<GameObject> prototype() {
    auto root = std::make_unique<GameObject>("Knight");
    root->addBehaviour<BenchEntity>().prefabName = "Knight";
    GameObject& abilities = root->createChild("Abilities");
    for (const char* name : {"Attack", "Shield", "Heal"})
        abilities.createChild(name).addBehaviour<BenchSkill>().prefabName = name;
    return root;
}

// Places kEntities copies of the source under a new root and returns them in creation order. The
// pointers do not own anything: the copies belong to the engine's scene, so the vector must not be
// used after the engine is gone.
std::vector<BenchEntity*> board(Engine& engine, const GameObject& source) {
    GameObject& parent = engine.activeScene().createRoot("Board");
    std::vector<BenchEntity*> entities;
    for (int i = 0; i < kEntities; ++i)
        entities.push_back(instantiate(source, parent).getBehaviour<BenchEntity>());
    return entities;
}

void SaveBattlefield60(benchmark::State& state) {
    // Keeps console output below error level from being printed while the loop is timed.
    log::setConsoleLevel(log::Level::Error);
    Engine engine;
    auto source = prototype();
    std::vector<BenchEntity*> entities = board(engine, *source);
    for (auto _ : state) {
        std::size_t size = 0;
        // The lengths are summed so that each text is really produced and used; both collecting
        // the archive and writing the JSON are timed.
        for (BenchEntity* e : entities) size += e->getArchive().toJson().size();
        benchmark::DoNotOptimize(size);
    }
    // The flags multiply 60 by the iterations, divide by the elapsed time and invert, which gives
    // time per entity. A pass of 120 us is shown as 2 us.
    state.counters["per_entity"] = benchmark::Counter(
        kEntities, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SaveBattlefield60)->Unit(benchmark::kMicrosecond);

void RestoreBattlefield60(benchmark::State& state) {
    log::setConsoleLevel(log::Level::Error);
    Engine engine;
    auto source = prototype();
    std::vector<std::string> texts;
    // The texts are taken once, before timing. The temporary vector from board lives until this
    // loop ends, and the strings hold their own data afterwards.
    for (BenchEntity* e : board(engine, *source)) texts.push_back(e->getArchive().toJson());
    // A second board beside the first, so the records go onto entities other than the ones they
    // were saved from.
    std::vector<BenchEntity*> targets = board(engine, *source);
    for (auto _ : state) {
        // Parsing the text is part of the measured cost. The same targets are reused, so from the
        // second pass on they already hold the values being restored.
        for (int i = 0; i < kEntities; ++i) targets[i]->initializeByArchive(Archive::jsonToArchive(texts[i]));
    }
    state.counters["per_entity"] = benchmark::Counter(
        kEntities, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(RestoreBattlefield60)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
