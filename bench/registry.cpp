// The template registry: a getPrefab of an entity template (a map lookup plus the scene's cache),
// instantiating 1,000 pieces from the scene's working copy and from the stored template, one
// weighted draw from a list of 100 entries, and rendering a five-part introduction.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/core_classes.h"
#include "core/entity.h"
#include "core/entity_attachment.h"
#include "core/lists/list_kinds.h"
#include "core/resource_loader.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
using namespace cg;

// An entity with one field of its own. The name "attackValue" is used in two places besides
// describe: the Knight JSON and the variable part of the introduction.
class BenchPiece : public Entity {
    CG_CLASS(BenchPiece, Entity)
  public:
    int attackValue = 0;
    Entity* getOneUpLevelPrefab(int) override { return nullptr; }
    static void describe(ClassBuilder<BenchPiece>& c) { c.field("attackValue", &BenchPiece::attackValue); }
};
CG_DEFINE_CLASS(BenchPiece)

class BenchAbility : public EntityAttachment {
    // Adds nothing to EntityAttachment; it gives the two abilities in the Knight JSON a concrete
    // class to name.
    CG_CLASS(BenchAbility, EntityAttachment)
};
CG_DEFINE_CLASS(BenchAbility)

struct Fixture {
    // Registers the classes, writes the content files and then hands both to ResourceLoader, which
    // is reached through static functions. The files must be complete and the classes known before
    // initialize is called.
    Fixture() {
        log::setConsoleLevel(log::Level::Error);
        registerPlatformClasses(classes);
        registerCoreClasses(classes);
        classes.add(BenchPiece::staticClass());
        classes.add(BenchAbility::staticClass());
        dir = std::filesystem::temp_directory_path() /
              ("cardgame_bench_registry_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Prefabs");
        std::filesystem::create_directories(dir / "Data");
        std::ofstream(dir / "Prefabs/Knight.json") << R"({
            "components": [{"class": "BenchPiece", "prefabName": "Knight", "attackValue": 3}],
            "children": [{"name": "Appearance", "components": [{"class": "SpriteRenderer", "sprite": "knight"}]},
                         {"name": "Abilities", "children": [
                             {"name": "Attack", "components": [{"class": "BenchAbility"}]},
                             {"name": "Shield", "components": [{"class": "BenchAbility"}]}]}]})";
        // Builds 100 entries that share the key Knight, with a comma before each but the first.
        // The values run 0 to 6 in turn and add up to 14 x 21 + 1 = 295; 15 of the entries have
        // the value 0.
        std::string entries;
        for (int i = 0; i < 100; ++i)
            entries += std::string(i ? "," : "") + R"({"key": {"prefab": "Knight"}, "value": )" +
                       std::to_string(i % 7) + "}";
        std::ofstream(dir / "Data/Weighted.json")
            << R"({"class": "PersistentTemplateProbabilityList", "persistentList": [)" + entries + "]}";
        // The word is the same text as the fourth part in RealIntroductionOfFiveParts.
        std::ofstream(dir / "Data/Freeze.json") << R"({"class": "KeyWord", "word": "冻结"})";
        ResourceLoader::initialize(classes, {dir});
    }
    ~Fixture() {
        // Comes first, while the class registry given to initialize still exists: members are
        // destroyed after this body has run.
        ResourceLoader::shutdown();
        std::filesystem::remove_all(dir);
    }
    ClassRegistry classes;
    std::filesystem::path dir;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

constexpr int kCopies = 1000;

void GetPrefabWorkingCopy(benchmark::State& state) {
    // Called for its effect alone: the first call sets up ResourceLoader, which the lookups below
    // depend on.
    fixture();
    Engine engine;
    engine.activeScene().createRoot("Registry").addBehaviour<ResourceLoader>();
    // A first lookup outside the loop, so that whatever it has to prepare for this scene is not
    // timed.
    ResourceLoader::getPrefab("Knight");
    for (auto _ : state) benchmark::DoNotOptimize(ResourceLoader::getPrefab("Knight"));
}
BENCHMARK(GetPrefabWorkingCopy);

// Shared body of the two benchmarks below. They differ only in whether the scene contains a
// ResourceLoader behaviour; the call to getPrefab is the same and decides which template is
// copied.
void instantiate1000(benchmark::State& state, bool withRegistry) {
    fixture();
    Engine engine;
    if (withRegistry) engine.activeScene().createRoot("Registry").addBehaviour<ResourceLoader>();
    for (auto _ : state) {
        GameObject& board = engine.activeScene().createRoot("Board");
        // The lookup is repeated for each copy, so its cost is included in the figure.
        for (int i = 0; i < kCopies; ++i) ResourceLoader::getPrefab("Knight").instantiate(board);
        // Clearing the board is not timed, and doing it on each pass keeps the scene the same
        // size.
        state.PauseTiming();
        engine.destroyImmediate(board);
        state.ResumeTiming();
    }
    // Time per copy: a pass of 3 ms for 1,000 copies is shown as 3 us.
    state.counters["per_copy"] = benchmark::Counter(
        kCopies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void Instantiate1000FromWorkingCopy(benchmark::State& state) {
    instantiate1000(state, true);
}
void Instantiate1000FromStored(benchmark::State& state) {
    instantiate1000(state, false);
}
BENCHMARK(Instantiate1000FromWorkingCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(Instantiate1000FromStored)->Unit(benchmark::kMillisecond);

void WeightedDrawOf100(benchmark::State& state) {
    fixture();
    auto list = ResourceLoader::getDataAsset<PersistentTemplateProbabilityList>("Weighted");
    // The fixed seed repeats the same sequence of draws on each run, while the generator still
    // moves on from one iteration to the next.
    Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(list->getRandomObjectOnece(random));
}
BENCHMARK(WeightedDrawOf100);

void RealIntroductionOfFiveParts(benchmark::State& state) {
    fixture();
    Engine engine;
    auto& piece = engine.activeScene().createRoot("Piece").addBehaviour<BenchPiece>();
    piece.attackValue = 3;
    // A single flag sets both properties, so a variable part also asks for a plus sign before a
    // positive integer and a literal part does not.
    auto part = [](std::string content, bool variable) {
        IntroductionPart p;
        p.content = std::move(content);
        p.isVariable = variable;
        p.isNeedPlusChar_IfIspositiveIntVariable = variable;
        return p;
    };
    // The second part carries a field name and not text to show; it refers to the attackValue set
    // to 3 above. The other four are literal text.
    piece.introductionParts = {part("攻击时造成", false), part("attackValue", true),
                               part("点伤害，并", false), part("冻结", false), part("目标。", false)};
    for (auto _ : state) benchmark::DoNotOptimize(piece.RealIntroductionWithColor());
}
BENCHMARK(RealIntroductionOfFiveParts);

}  // namespace

BENCHMARK_MAIN();
