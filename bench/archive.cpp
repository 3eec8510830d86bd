// Writing and reading back an archive text the size of a full battle snapshot (~200 KB): floors
// and pieces with their abilities, buffs and data assets, the hand, the scene controller.
#include <benchmark/benchmark.h>

#include <string>

#include "core/archive/archive.h"
#include "persistence/save_file.h"

namespace {
using cg::Archive;
using cg::ArchiveValue;

// Numbers and flags go in as strings here, while the nested getter, built by a lambda called on
// the spot, adds an object and a list to the text.
Archive dataAsset(const std::string& name, int n) {
    Archive asset;
    asset.Add("prefabName", name);
    asset.Add("howMany", std::to_string(n));
    asset.Add("isPercent", "False");
    asset.Add("goalGetter", [&] {
        Archive getter;
        getter.Add("prefabName", "GetAroundEnemies");
        getter.Add("range", "1");
        getter.Add("camps", std::vector<ArchiveValue>{"Enemy", "Neutrality"});
        return getter;
    }());
    return asset;
}

// The index varies the content so that entries differ in values and length. With i = 5 the level
// is "3", remainingTimes is "0" and there are two buffs, the second with turns "2" and targets (1,
// 5) and (2, 5).
Archive ability(const std::string& name, int i) {
    Archive a;
    a.Add("PrefabName", name);
    a.Add("gameObjectName", name + "(Clone)");
    a.Add("activeSelf", true);
    a.Add("level", std::to_string(1 + i % 3));
    a.Add("remainingTimes", std::to_string(i % 5));
    a.Add("introduction", "攻击周围的敌人，造成伤害");
    a.Add("effection", dataAsset("AddPowerEffe", i));
    std::vector<ArchiveValue> buffs;
    for (int b = 0; b < i % 3; ++b) {
        Archive buff;
        buff.Add("PrefabName", "Buff_Strength");
        buff.Add("turns", std::to_string(b + 1));
        buff.Add("targets", std::vector<ArchiveValue>{cg::Vec2i{b, i % 6}, cg::Vec2i{b + 1, i % 6}});
        buffs.emplace_back(std::move(buff));
    }
    a.Add("buffs", std::move(buffs));
    return a;
}

// Floors, pieces and hand cards share this shape and differ in prefab, place and number of
// abilities. At x = 2, y = 5 the power is 3 + 10 % 7 = 6, the health 7 and the camp Enemy. Each
// ability gets x + y + i, so neighbouring cells hold different buff counts.
Archive gridEntity(const std::string& prefab, int x, int y, int abilities) {
    Archive e;
    e.Add("gameObjectName", prefab);
    e.Add("PrefabName", prefab);
    e.Add("activeSelf", true);
    e.Add("gridPosition", cg::Vec2i{x, y});
    e.Add("power", std::to_string(3 + (x * y) % 7));
    e.Add("health", std::to_string(5 + x));
    e.Add("camp", y > 4 ? "Enemy" : "Player");
    e.Add("tags", std::vector<ArchiveValue>{"Role", "Melee"});
    e.Add("scale", 1.25);
    std::vector<ArchiveValue> list;
    for (int i = 0; i < abilities; ++i) list.emplace_back(ability("Ability_" + std::to_string(i), x + y + i));
    e.Add("Abilities", std::move(list));
    return e;
}

// A snapshot of a 6 x 7 battlefield: every floor, a piece on most cells, a full hand.
Archive snapshot() {
    Archive s;
    std::vector<ArchiveValue> floors, pieces, hand;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 6; ++x) {
            // Cells whose x + y is a multiple of 5 stay without a piece: 9 of the 42, which leaves
            // 33 pieces with nine abilities each. They make up the bulk of the text.
            floors.emplace_back(gridEntity("Floor_草地", x, y, 2));
            if ((x + y) % 5 != 0) pieces.emplace_back(gridEntity("NotFloor_剑士", x, y, 9));
        }
    // The row -1 lies outside the grid and puts every card in the Player camp.
    for (int i = 0; i < 6; ++i) hand.emplace_back(gridEntity("Card_" + std::to_string(i), i, -1, 3));
    Archive cardsPanel;
    cardsPanel.Add("cards", std::move(hand));
    cardsPanel.Add("drawPile", std::vector<std::string>(40, "NotFloor_弓箭手"));
    Archive scene;
    scene.Add("PrefabName", "RogueMap_Theme1_Chapter1_Stage3");
    scene.Add("turn", "7");
    scene.Add("putEnergy", "3");
    scene.Add("CardsPanel", std::move(cardsPanel));
    s.Add("Floors", std::move(floors));
    s.Add("NotFloors", std::move(pieces));
    s.Add("SceneController", std::move(scene));
    Archive health;
    health.Add("health", "3");
    s.Add("PlayerHealthsPanel", std::move(health));
    s.Add("HandbookPanel",
          Archive::dicToArchive(std::map<std::string, int>{{"NotFloor_剑士", 3}, {"Floor_草地", 1}}));
    s.Add("BattleFieldController", [] {
        Archive root;
        root.Add("blessingPrefabNames", std::vector<std::string>{"Blessing_1", "Blessing_2"});
        root.Add("relicPrefabNames", std::vector<std::string>{"Relic_1"});
        return root;
    }());
    // An empty object, so that case is written and read too.
    s.Add("DeckPanel", Archive());
    return s;
}

// The snapshot is built once before the loop, so only toJson() and the assignment of its result
// are timed.
void BM_ArchiveWrite(benchmark::State& state) {
    const Archive archive = snapshot();
    std::string text;
    for (auto _ : state) {
        text = archive.toJson();
        benchmark::DoNotOptimize(text.data());
    }
    // Every iteration writes the same archive, so the length of the last text stands for all of
    // them.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ArchiveWrite);

// The archive is local to the loop body, so its destruction is timed along with the parsing.
void BM_ArchiveRead(benchmark::State& state) {
    const std::string text = snapshot().toJson();
    for (auto _ : state) {
        Archive archive = Archive::jsonToArchive(text);
        benchmark::DoNotOptimize(&archive);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ArchiveRead);

// The same text with a bracket in its first key, which the plain grammatical reading leaves to
// the general reader (bracket matches counted beforehand).
void BM_ArchiveReadGeneralPath(benchmark::State& state) {
    // substr(1) drops the opening brace, which the prefix supplies again together with the extra
    // pair: {"a":"1"} becomes {"{":"","a":"1"}. The prefix ends in a comma, so the snapshot must
    // have at least one key.
    const std::string text = R"({"{":"",)" + snapshot().toJson().substr(1);
    for (auto _ : state) {
        Archive archive = Archive::jsonToArchive(text);
        benchmark::DoNotOptimize(&archive);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ArchiveReadGeneralPath);

// One iteration is a full round trip, with the encoded form passed straight to the decoder.
void BM_SaveFileEncodeDecode(benchmark::State& state) {
    const std::string text = snapshot().toJson();
    for (auto _ : state) {
        std::string back = cg::decodeSaveFile(cg::encodeSaveFile(text));
        benchmark::DoNotOptimize(back.data());
    }
    // The text counts once per round trip, so the rate covers encoding and decoding together and
    // is not comparable to a one-way figure.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveFileEncodeDecode);

}  // namespace

BENCHMARK_MAIN();
