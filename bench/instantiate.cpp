// Instantiating templates: 10,000 copies of a piece-like template of five objects (the piece,
// its appearance, its ability holder and two abilities) with five behaviours, loaded from JSON.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>

#include "platform/asset.h"
#include "platform/behaviour.h"
#include "platform/callback_list.h"
#include "platform/content_store.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefab_ref.h"
#include "platform/sprite_renderer.h"

namespace {
using namespace cg;

enum class Camp { Player = 0, Enemy = 1 };
}  // namespace

// The specialisation belongs to a cg template and cannot be written inside the unnamed namespace,
// which is why that namespace is closed before it and reopened after. It has to precede
// BenchPiece, whose describe registers a Camp field. The entry texts are the spellings used in
// JSON, such as "camp": "Player" in kKnight.
template <>
struct cg::EnumInfo<Camp> {
    static constexpr std::string_view typeName = "Camp";
    static constexpr EnumEntry<Camp> entries[] = {{Camp::Player, "Player"}, {Camp::Enemy, "Enemy"}};
};

namespace {

// A data asset that abilities refer to by name. Fixture writes one, Boost1, with howMany 2, and
// both abilities of kKnight point to it.
class Boost : public Asset {
    CG_CLASS(Boost, Asset)
  public:
    int howMany = 0;
    static void describe(ClassBuilder<Boost>& c) { c.field("howMany", &Boost::howMany); }
};
CG_DEFINE_CLASS(Boost)

class BenchAbility;

// Stands in for a game piece, with enough fields of different kinds to make a copy realistic:
// strings, numbers, flags, an enum, a vector, links to child objects and a reference to a
// template.
class BenchPiece : public Behaviour {
    CG_CLASS(BenchPiece, Behaviour)
  public:
    std::string nameInGame, introduction, prefabName;
    int useTimes = 1, level = 1, power = 0, attackValue = 0, defenceValue = 0;
    float rarity = 0;
    bool isMoveable = true, isDerivant = false;
    Camp camp = Camp::Player;
    Vec2i gridPosition;
    std::vector<int> tags;
    // Both links name children of the same template, given in JSON as paths such as "Appearance".
    // They are weak because the object tree already owns the children.
    Weak<GameObject> appearance;
    Weak<GameObject> abilities;
    // kKnight names itself here, so the template holds a reference to its own name.
    PrefabRef<BenchPiece> nextLevel;
    // The names are the keys used in kKnight, so renaming one means changing the JSON as well.
    // kKnight leaves out useTimes, level, defenceValue, isMoveable, isDerivant and gridPosition,
    // which stay at their defaults.
    static void describe(ClassBuilder<BenchPiece>& c) {
        c.field("nameInGame", &BenchPiece::nameInGame)
            .field("introduction", &BenchPiece::introduction)
            .field("prefabName", &BenchPiece::prefabName)
            .field("useTimes", &BenchPiece::useTimes)
            .field("level", &BenchPiece::level)
            .field("power", &BenchPiece::power)
            .field("attackValue", &BenchPiece::attackValue)
            .field("defenceValue", &BenchPiece::defenceValue)
            .field("rarity", &BenchPiece::rarity)
            .field("isMoveable", &BenchPiece::isMoveable)
            .field("isDerivant", &BenchPiece::isDerivant)
            .field("camp", &BenchPiece::camp)
            .field("gridPosition", &BenchPiece::gridPosition)
            .field("tags", &BenchPiece::tags)
            .field("appearance", &BenchPiece::appearance)
            .field("abilities", &BenchPiece::abilities)
            .field("nextLevel", &BenchPiece::nextLevel);
    }
};
CG_DEFINE_CLASS(BenchPiece)

class BenchAbility : public Behaviour {
    CG_CLASS(BenchAbility, Behaviour)
  public:
    std::string prefabName;
    int useGroupIndex = 0, countDown = 0;
    bool isAddBelongTo = false;
    // Weak, so an ability does not keep its piece alive.
    Weak<BenchPiece> belongTo;
    std::shared_ptr<Boost> effect;
    // In kKnight, Attack's list has one entry that targets the "use" operation of its sibling
    // Shield by path, so a template contains a callback between two of its own objects.
    CallbackList onUse;
    // Does nothing; it exists so that the callback entry has an operation to name.
    void use() {}
    static void describe(ClassBuilder<BenchAbility>& c) {
        c.field("prefabName", &BenchAbility::prefabName)
            .field("useGroupIndex", &BenchAbility::useGroupIndex)
            .field("countDown", &BenchAbility::countDown)
            .field("isAddBelongTo", &BenchAbility::isAddBelongTo)
            .field("belongTo", &BenchAbility::belongTo)
            .field("effect", &BenchAbility::effect)
            .field("onUse", &BenchAbility::onUse)
            .operation("use", &BenchAbility::use);
    }
};
CG_DEFINE_CLASS(BenchAbility)

constexpr const char* kKnight = R"({
    "components": [{"class": "BenchPiece", "nameInGame": "骑士", "introduction": "一名勇敢的骑士，守护着边境。",
        "prefabName": "Knight", "power": 3, "attackValue": 2, "rarity": 1.5, "camp": "Player", "tags": [1, 4],
        "appearance": {"ref": "Appearance"}, "abilities": {"ref": "Abilities"}, "nextLevel": {"prefab": "Knight"}}],
    "children": [
        {"name": "Appearance", "components": [{"class": "SpriteRenderer", "sprite": "knight", "color": "#FFFFFF"}]},
        {"name": "Abilities", "children": [
            {"name": "Attack", "components": [{"class": "BenchAbility", "prefabName": "Attack", "countDown": 2,
                "belongTo": {"ref": ""}, "effect": {"asset": "Boost1"},
                "onUse": [{"target": "Abilities/Shield", "operation": "use"}]}]},
            {"name": "Shield", "components": [{"class": "BenchAbility", "prefabName": "Shield",
                "belongTo": {"ref": ""}, "effect": {"asset": "Boost1"}}]}
        ]}
    ]
})";

// The content store of the benchmark, loaded once from a temporary directory.
struct Fixture {
    // The order matters: the classes are registered first because the JSON files name them, the
    // files are written next, and the store is created and loaded last.
    Fixture() {
        log::setConsoleLevel(log::Level::Error);
        registerPlatformClasses(classes);
        classes.add(Boost::staticClass());
        classes.add(BenchPiece::staticClass());
        classes.add(BenchAbility::staticClass());
        // The process id in the name keeps benchmark processes that run at the same time out of
        // each other's directory.
        dir = std::filesystem::temp_directory_path() / ("cardgame_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Prefabs");
        std::filesystem::create_directories(dir / "Data");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the store reads it.
        std::ofstream(dir / "Prefabs/Knight.json") << kKnight;
        std::ofstream(dir / "Data/Boost1.json") << R"({"class": "Boost", "howMany": 2})";
        store = std::make_unique<ContentStore>(classes);
        store->loadOrThrow({dir});
        // A plain pointer to a template held by the store, valid as long as the store is. The name
        // matches the file name without its extension.
        knight = store->findTemplate("Knight");
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
    // Declared before the store that is built from it, so it is destroyed after the store.
    ClassRegistry classes;
    std::filesystem::path dir;
    std::unique_ptr<ContentStore> store;
    const Template* knight = nullptr;
};

// Built on the first call and shared by both benchmarks, so the content is written and loaded
// once. The static is destroyed at normal program exit, which removes the directory.
Fixture& fixture() {
    static Fixture f;
    return f;
}

constexpr int kCopies = 10000;

void perCopy(benchmark::State& state) {
    // Turns the time of a pass into time per copy: 10,000 copies in 20 ms are shown as 2 us.
    state.counters["per_copy"] = benchmark::Counter(
        kCopies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Copies added under one parent in a scene, as the game places pieces: cloning plus waking the
// behaviours up. The headline figure.
void Instantiate10000(benchmark::State& state) {
    // Fetching the fixture here keeps loading out of the timed loop.
    const Template& knight = *fixture().knight;
    Engine engine;
    for (auto _ : state) {
        GameObject& board = engine.activeScene().createRoot("Board");
        for (int i = 0; i < kCopies; ++i) knight.instantiate(board);
        // The board is removed with the clock stopped. Without the removal, the scene would grow
        // by 10,000 pieces a pass and later passes would run in a larger scene.
        state.PauseTiming();
        engine.destroyImmediate(board);
        state.ResumeTiming();
    }
    perCopy(state);
}
BENCHMARK(Instantiate10000)->Unit(benchmark::kMillisecond);

// Detached copies: the cost of cloning alone. (Holding them in a vector reserved up front makes
// glibc's allocator take its slow path after each mass free, about 3 us a copy on the same
// machine; that measures the allocator, not the clone.)
void Instantiate10000Detached(benchmark::State& state) {
    const Template& knight = *fixture().knight;
    for (auto _ : state) {
        // Starts empty on each pass, so the vector's own growth is part of the measured time.
        std::vector<std::unique_ptr<GameObject>> copies;
        for (int i = 0; i < kCopies; ++i) copies.push_back(knight.instantiate());
        // The copies are freed one by one from the back while the clock is stopped. When the
        // vector leaves its scope after timing resumes, only its empty buffer is left to release.
        state.PauseTiming();
        while (!copies.empty()) copies.pop_back();
        state.ResumeTiming();
    }
    perCopy(state);
}
BENCHMARK(Instantiate10000Detached)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
