/*
 * Loads small JSON lists and checks which entries survive loading, how random draws choose among
 * them and how keyed lists read as a map. Each test writes its content, loads it and then looks
 * assets up by name. The single-draw tests run a twin generator with the same seed beside the real
 * one and work out each result from it, which holds only while a draw takes exactly one number.
 * Tests of repeated draws collect sizes or names in a set and compare the whole set instead.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/battle_random.h"
#include "core/lists/list_kinds.h"
#include "platform/error.h"
#include "registry_fixture.h"

namespace cg::test {
namespace {

class AuthoredListsTest : public RegistryTest {
  protected:
    // Every test loads this whole set, and the last one counts the problems of a load exactly, so
    // an entry added here must load without any.
    void writeContent() {
        write("Prefabs/Knight.json", R"({"components": [{"class": "TestPiece", "prefabName": "Knight"}]})");
        write("Prefabs/Bat.json", R"({"components": [{"class": "TestPiece", "prefabName": "Bat"}]})");
        // Pawn has a NotFloor on its root and Knight does not, which makes Pawn valid in a
        // PersistentNotFloorList and Knight the bad element in the last test.
        write("Prefabs/Pawn.json", R"({"components": [{"class": "NotFloor", "prefabName": "Pawn"}]})");
        write("Prefabs/Floor.json", R"({})");
        write("Data/Effects/Boom.json", R"({"class": "Effection", "howMany": 2})");
        write(
            "Data/Ints.json",
            R"({"class": "PersistentIntList", "persistentList": [0, 3, 0, 5], "minCreateCount": 2, "maxCreateCount": 4})");
        write(
            "Data/Templates.json",
            R"({"class": "PersistentTemplateList", "persistentList": [{"prefab": "Knight"}, null, {"prefab": "Floor"}]})");
        write("Data/Empty.json", R"({"class": "PersistentTemplateList"})");
        write("Data/Sprites.json",
              R"({"class": "PersistentSpriteList", "persistentList": ["a", null, "b"]})");
        write("Data/Pieces.json",
              R"({"class": "PersistentNotFloorList", "persistentList": [{"prefab": "Pawn"}]})");
        write("Data/Anything.json", R"({"class": "PersistentAnyObjectList", "persistentList": [
            {"prefab": "Knight"}, {"asset": "Boom"}, {"sprite": "face"}, {"sound": "hit"}, null]})");
        // The zero weight sits in the middle, so a walk that picks an entry on reaching its sum,
        // rather than on passing below it, would return Bat.
        write("Data/Weighted.json", R"({"class": "PersistentTemplateProbabilityList", "persistentList": [
            {"key": {"prefab": "Knight"}, "value": 5}, {"key": {"prefab": "Bat"}, "value": 0},
            {"key": {"prefab": "Floor"}, "value": 5}]})");
        write("Data/Zero.json",
              R"({"class": "PersistentTemplateProbabilityList", "minCreateCount": 1, "maxCreateCount": 3,
            "persistentList": [{"key": {"prefab": "Knight"}, "value": 0}]})");
        // The null key is a real choice with weight 1, unlike a null in a plain list, which
        // loading drops.
        write("Data/Effects/BoomOrNothing.json", R"({"class": "PersistentEffectionProbabilityMap",
            "persistentList": [{"key": {"asset": "Boom"}, "value": 2}, {"key": null, "value": 1}]})");
        write("Data/Names.json", R"({"class": "PersistentAnyObjectStringMap", "persistentList": [
            {"key": {"prefab": "Knight"}, "value": "骑士"}, {"key": {"sprite": "face"}, "value": "脸"},
            {"key": {"prefab": "Knight"}, "value": "勇士"}]})");
    }
    // Names carry no folder: "BoomOrNothing" finds Data/Effects/BoomOrNothing.json.
    template <typename T>
    std::shared_ptr<T> asset(std::string_view name) {
        auto a = ResourceLoader::getDataAsset<T>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Gives the stored template itself, so the tests compare pointers and not contents.
    const Template* templ(std::string_view name) { return ResourceLoader::getPrefabNoWarning(name); }
};

TEST_F(AuthoredListsTest, LoadingDropsEmptyEntriesOnly) {
    writeContent();
    load();
    auto ints = asset<PersistentIntList>("Ints");
    // Zeros are ordinary values in a list of numbers and stay; only null references and null
    // sprites count as empty in the lists below.
    EXPECT_EQ(ints->List(), (std::vector<int>{0, 3, 0, 5}));
    EXPECT_EQ(getProperty(*ints, "Count").toInt(), 4);
    EXPECT_EQ(ints->MinCreateCount(), 2);
    EXPECT_EQ(ints->MaxCreateCount(), 4);
    // Writing the property by name must reach the plain field, which the next line reads directly.
    setProperty(*ints, "MaxCreateCount", Value(6));
    EXPECT_EQ(ints->maxCreateCount, 6);
    EXPECT_EQ((*ints)[3], 5);
    EXPECT_THROW((*ints)[4], GameError);

    auto templates = asset<PersistentTemplateList>("Templates");
    // The null in the middle is dropped and the list closes up, so Floor moves from authored
    // position 2 to index 1.
    ASSERT_EQ(templates->Count(), 2);
    EXPECT_EQ((*templates)[0].get(), templ("Knight"));
    EXPECT_EQ((*templates)[1].get(), templ("Floor"));
    EXPECT_EQ(asset<PersistentSpriteList>("Sprites")->List(), (std::vector<SpriteRef>{{"a"}, {"b"}}));
    EXPECT_EQ(asset<PersistentNotFloorList>("Pieces")->List()[0].component<NotFloor>()->PrefabName(), "Pawn");

    auto anything = asset<PersistentAnyObjectList>("Anything");
    ASSERT_EQ(anything->Count(), 4);
    EXPECT_EQ((*anything)[0].getTemplate(), templ("Knight"));
    EXPECT_EQ((*anything)[1].assetAs<Effection>()->howMany, 2);
    EXPECT_EQ((*anything)[2].sprite().name, "face");
    EXPECT_EQ((*anything)[3].sound().name, "hit");
    // The kind is stored along with the name, which is how a sprite and a sound of the same name
    // stay apart.
    EXPECT_EQ((*anything)[3].type(), AnyObjectRef::Type::Sound);
}

TEST_F(AuthoredListsTest, UniformDrawsUseTheBattleGenerator) {
    writeContent();
    load();
    auto ints = asset<PersistentIntList>("Ints");
    Random battle(7);
    // The source hands out battle by reference, so each draw of the list advances this generator
    // and no copy of it.
    BattleRandom::source = [&battle]() -> Random& { return battle; };
    Random twin(7);
    // The list has four entries, so one draw equals one range(4) of the twin used as an index.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ints->getRandomResultOnece(), ints->List()[twin.range(4)]);
    EXPECT_EQ(asset<PersistentTemplateList>("Empty")->getRandomResultOnece(), std::nullopt);
    EXPECT_EQ(battle.range(1000), twin.range(1000));  // the empty list drew nothing
}

TEST_F(AuthoredListsTest, WeightedDrawsWalkTheRunningSum) {
    writeContent();
    load();
    auto weighted = asset<PersistentTemplateProbabilityList>("Weighted");
    EXPECT_EQ(weighted->AllPercent(), 10);
    // Weights 5, 0, 5: a in 0..4 gives the first entry, 5..9 the third; the second never comes.
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        Random random(seed), twin(seed);
        // The twin yields the number the list is about to draw. The walk takes the first entry
        // whose running sum exceeds it: 4 is below 5 and gives Knight, while 5 passes the sums 5
        // and 5 and stops at 10, which is Floor.
        int a = twin.range(10);
        EXPECT_EQ(weighted->getRandomObjectOnece(random).get(), templ(a < 5 ? "Knight" : "Floor")) << a;
    }

    // A count in [min, max], then that many independent draws.
    Random random(3);
    // Equal bounds fix the count at 2.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(weighted->getRandomObjects(2, 2, random).size(), 2u);
    EXPECT_EQ(weighted->getRandomObjects(4, random).size(), 4u);
    std::set<std::size_t> sizes;
    for (int i = 0; i < 60; ++i) sizes.insert(weighted->getRandomObjects(1, 3, random).size());
    // Seeing 3 among the sizes shows that the upper bound is included.
    EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2, 3}));
    try {
        weighted->getRandomObjects(3, 1, random);
        ADD_FAILURE() << "reversed bounds were accepted";
    } catch (const GameError& e) {
        // Reversed bounds are an error and are not swapped; the message says that the minimum may
        // not be greater than the maximum.
        EXPECT_STREQ(e.what(), "最小值不能大于最大值");
    }

    // An effect list may hold an entry of nothing: drawing it leaves an empty slot.
    auto effects = asset<PersistentEffectionProbabilityMap>("BoomOrNothing");
    std::set<std::string_view> drawn;
    // The weights are 2 for Boom and 1 for nothing, so 40 draws are enough to meet both.
    for (const EffectionRef& e : effects->getRandomObjects(40, random))
        drawn.insert(e ? e.name() : "nothing");
    EXPECT_EQ(drawn, (std::set<std::string_view>{"Boom", "nothing"}));
}

TEST_F(AuthoredListsTest, AllZeroWeightsWarnAtLoadAndDrawNothing) {
    writeContent();
    load();
    // The warning begins with the name of the asset, Zero, and comes from loading, before anything
    // is drawn.
    EXPECT_TRUE(logs.contains(log::Level::Warning, "Zero所有的概率都为0"));
    auto zero = asset<PersistentTemplateProbabilityList>("Zero");
    Random random(11);
    std::set<std::size_t> sizes;
    for (int i = 0; i < 60; ++i) {
        // Without bounds in the call, the asset's own minCreateCount 1 and maxCreateCount 3 apply.
        // Zero weights leave the number of slots alone and only keep them empty.
        auto slots = zero->getRandomObjects(random);
        sizes.insert(slots.size());
        for (const auto& slot : slots) EXPECT_FALSE(slot);
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2, 3}));
}

TEST_F(AuthoredListsTest, WeightsChangedAfterLoadingWarnWithTheDrawnNumber) {
    writeContent();
    load();
    // Works on a clone, so the loaded asset keeps its weights.
    auto copy = cloneAsset(*asset<PersistentTemplateProbabilityList>("Weighted"));
    EXPECT_EQ(copy->AllPercent(), 10);  // a run-time copy keeps the sum
    // The weights now add up to 3, but the stored sum remains 10, so draws still range from 0 to
    // 9.
    for (auto& entry : copy->persistentList) entry.value = 1;
    Random random(5), twin(5);
    for (int i = 0; i < 20; ++i) {
        int a = twin.range(10);
        // Cleared before each draw, so that the checks below see the messages of this draw alone.
        logs.clear();
        const Template* drawn = copy->getRandomObjectOnece(random).get();
        // The running sums are 1, 2 and 3: drawing 0, 1 or 2 finds an entry, while 3 to 9 run off
        // the end, giving null and a warning that holds just the number.
        if (a < 3) {
            EXPECT_NE(drawn, nullptr);
            EXPECT_TRUE(logs.entries().empty());
        } else {
            EXPECT_EQ(drawn, nullptr);
            EXPECT_EQ(logs.messages(log::Level::Warning), std::vector<std::string>{std::to_string(a)});
        }
    }
}

TEST_F(AuthoredListsTest, EntryListsReadAsAMapWhereLaterEntriesWin) {
    writeContent();
    load();
    HashMap<AnyObjectRef, std::string> names = asset<PersistentAnyObjectStringMap>("Names")->Dic();
    // Three entries share two keys. The second Knight replaces the value of the first but keeps
    // its place at the front.
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names.Keys()[0].getTemplate(), templ("Knight"));
    EXPECT_EQ(names.Get(AnyObjectRef(templ("Knight"))), "勇士");
    EXPECT_EQ(names.Get(AnyObjectRef(SpriteRef{"face"})), "脸");
    // The sprite "face" is a key and the sound "face" is not, so the kind takes part in comparing
    // keys.
    EXPECT_FALSE(names.ContainsKey(AnyObjectRef(SoundRef{"face"})));
}

TEST_F(AuthoredListsTest, ElementsOfTheWrongKindAreContentProblems) {
    writeContent();
    write("Data/BadPieces.json",
          R"({"class": "PersistentNotFloorList", "persistentList": [{"prefab": "Knight"}]})");
    // Ints exists, so the reference is found and then fails on its type; a missing name gives a
    // different problem, as Nobody does below.
    write("Data/BadEffects.json", R"({"class": "PersistentEffectionProbabilityMap",
        "persistentList": [{"key": {"asset": "Ints"}, "value": 1}]})");
    write(
        "Data/BadAny.json",
        R"({"class": "PersistentAnyObjectList", "persistentList": [{"picture": "x"}, {"prefab": "Nobody"}]})");
    std::vector<std::string> problems = loadProblems();
    for (std::string_view text :
         {"template Knight has no NotFloor on its root",
          "data asset Ints is a PersistentIntList, not a Effection",
          "BadAny.json: PersistentAnyObjectList.persistentList[0]", "no template named Nobody"})
        EXPECT_TRUE(anyContains(problems, text)) << text << "\n" << ::testing::PrintToString(problems);
    // One problem each comes from BadPieces and BadEffects and two from BadAny, whose second
    // element is still checked after the first has failed.
    EXPECT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace cg::test
