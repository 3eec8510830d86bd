/*
 * Writes small content directories into temporary folders, loads them through a ContentStore and
 * checks the prototypes, instances, shared data assets and problems that come out. The first five
 * tests go through loadClean, which writes the five templates and three data assets of
 * writeCleanContent and demands a load without problems. Their expected values and counts are read
 * off that JSON, so a change to it has to be followed through the tests. The broken-content tests
 * write their own files and match the problems by file, field and message. A store loads once, so
 * different content needs a fresh store.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "content_test_classes.h"
#include "platform/content_store.h"
#include "platform/content_validation.h"
#include "platform/sprite_renderer.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

// A small, clean content directory.
void writeCleanContent(const TempDir& dir) {
    // Paths such as Abilities/Strike start at the template's own root, and the empty path of
    // Strike's owner means that root itself. The upgrade names Knight_Lv2, which is in turn built
    // from Knight; this circle is fine because a prefab field only points at a template and does
    // not copy it in.
    writeFile(dir / "Prefabs/Entities/Knight.json", R"({
        "position": [1, 2],
        "components": [{
            "class": "Piece", "title": "knight", "power": 3, "speed": 1.5, "flying": true, "side": "Right",
            "cell": [2, 0], "tint": "#FF000080", "uses": {"intValue": 2}, "numbers": [1, 2, 3],
            "links": [{"label": "abilities", "target": {"ref": "Abilities"}}],
            "anchor": {"ref": "Abilities/Strike"}, "skill": {"ref": "Abilities/Strike"},
            "upgrade": {"prefab": "Knight_Lv2"}, "effect": {"asset": "Heal"},
            "onHit": [{"target": "Abilities/Strike", "operation": "hit", "args": [2]},
                      {"target": "Abilities", "operation": "setActive", "args": [false]}]
        }],
        "children": [{"name": "Abilities", "children": [
            {"name": "Strike", "components": [{"class": "Skill", "enabled": false, "damage": 4, "owner": {"ref": ""}}]}
        ]}]
    })");
    // A variant: the knight with more power.
    writeFile(dir / "Prefabs/Entities/Knight_Lv2.json",
              R"({"template": "Knight", "components": [{"class": "Piece", "power": 5, "side": 5}]})");
    writeFile(dir / "Prefabs/Entities/Retired.json",
              R"({"active": false, "components": [{"class": "Piece"}]})");
    writeFile(dir / "Prefabs/Floors/Floor.json", R"({
        "components": [{"class": "Tile", "appearance": {"ref": "Appearance"}}],
        "children": [{"name": "Appearance", "components": [{"class": "SpriteRenderer"}]}]
    })");
    // Floors as instances of the Floor template, with a few fields overridden.
    writeFile(dir / "Prefabs/Maps/Map.json", R"({
        "children": [
            {"template": "Floor", "name": "Floor0", "position": [0, 0]},
            {"template": "Floor", "name": "Floor1", "position": [1, 0], "components": [{"class": "Tile", "kind": 2}]},
            {"template": "Knight", "position": [1, 1]}
        ]
    })");
    // Heal and Boost name each other, so whichever is read first refers to an asset that has not
    // been read yet.
    writeFile(dir / "Data/Effects/Heal.json",
              R"({"class": "Effect", "howMany": 2, "next": {"asset": "Boost"}})");
    writeFile(dir / "Data/Effects/Boost.json",
              R"({"class": "Effect", "next": {"asset": "Heal"}, "spawn": {"prefab": "Floor"}})");
    // The null has to survive as an empty entry, which keeps Boost at index 2. Each record in
    // counts sets one field and leaves the other at its default: the first is true and 0, the
    // second false and 3.
    writeFile(dir / "Data/Lists/AllEffects.json", R"({
        // comments are allowed
        "class": "EffectList", "effects": [{"asset": "Heal"}, null, {"asset": "Boost"}],
        "counts": [{"isInfinite": true}, {"intValue": 3}]
    })");
}

// The member order matters: store is built from classes, so classes has to be declared before it
// and is destroyed after it.
class ContentStoreTest : public EngineTest {
  protected:
    // This body runs after the store member is built, so the classes reach the registry late, but
    // still before a test calls load. awakeCount is static and would carry over from earlier tests
    // in the same process without the reset.
    ContentStoreTest() {
        registerContentTestClasses(classes);
        Piece::awakeCount = 0;
    }
    // Adds the text of each problem as a failure before the bare true/false check, so a broken
    // fixture file shows its cause. These failures are not fatal: the calling test runs on with
    // whatever was loaded.
    ContentStore& loadClean() {
        writeCleanContent(dir);
        bool clean = store.load({dir.path()});
        for (const auto& p : store.problems()) ADD_FAILURE() << p.what();
        EXPECT_TRUE(clean);
        return store;
    }
    ClassRegistry classes;
    TempDir dir;
    ContentStore store{classes};
};

TEST_F(ContentStoreTest, TemplatesHoldTheirAuthoredTreeAndFields) {
    loadClean();
    const Template* knight = store.findTemplate("Knight");
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->folder(), "Prefabs/Entities");
    const GameObject& root = knight->root();
    EXPECT_EQ(root.name(), "Knight");
    EXPECT_EQ(root.localPosition(), (Vec3{1, 2, 0}));
    const Piece* p = knight->component<Piece>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->title, "knight");
    EXPECT_EQ(p->power, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flying);
    EXPECT_EQ(p->side, Side::Right);
    EXPECT_EQ(p->cell, (Vec2i{2, 0}));
    // The last pair of digits in #FF000080 is alpha: hexadecimal 80 is 128, so 128/255 or about
    // 0.5.
    EXPECT_EQ(p->tint, (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(p->uses.intValue, 2);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    const GameObject* strike = root.find("Abilities/Strike");
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(p->anchor.get(), strike);
    EXPECT_EQ(p->skill.get(), strike->getBehaviour<Skill>());
    EXPECT_EQ(p->links[0].target.get(), root.find("Abilities"));
    // The empty path led to the template's root, not to the object holding the Skill, so owner is
    // the Piece on Knight.
    EXPECT_EQ(strike->getBehaviour<Skill>()->owner.get(), p);
    EXPECT_FALSE(strike->getBehaviour<Skill>()->enabled());
    EXPECT_EQ(p->upgrade.get(), store.findTemplate("Knight_Lv2"));
    EXPECT_EQ(p->effect, store.findAsset("Heal"));

    // A variant starts from its base and takes its own name and overrides.
    const Template* lv2 = store.findTemplate("Knight_Lv2");
    const Piece* p2 = lv2->component<Piece>();
    EXPECT_EQ(lv2->root().name(), "Knight_Lv2");
    // The variant's Piece entry is laid over the one from Knight: power goes from 3 to 5, while
    // title is not mentioned and stays "knight".
    EXPECT_EQ(p2->power, 5);
    EXPECT_EQ(p2->side, Side::Up);  // by number
    EXPECT_EQ(p2->title, "knight");
    // Building the variant re-aims the inner references, so anchor points at the variant's own
    // Strike and not at the one inside Knight.
    EXPECT_EQ(p2->anchor.get(), lv2->root().find("Abilities/Strike"));

    EXPECT_TRUE(store.findTemplate("Retired")->isSwitchedOff());
    EXPECT_FALSE(knight->isSwitchedOff());
    EXPECT_EQ(Piece::awakeCount, 0);  // prototypes never wake
}

TEST_F(ContentStoreTest, InstancesPointIntoThemselvesAndShareAssetsAndTemplates) {
    loadClean();
    const Template* knight = store.findTemplate("Knight");
    GameObject& a = knight->instantiate(engine->activeScene());
    GameObject& b = knight->instantiate(engine->activeScene());
    EXPECT_EQ(Piece::awakeCount, 2);
    Piece* pa = a.getBehaviour<Piece>();
    Piece* pb = b.getBehaviour<Piece>();
    // Checking a and b against their own trees catches a copy that still points into the prototype
    // or into the other instance.
    EXPECT_EQ(pa->anchor.get(), a.find("Abilities/Strike"));
    EXPECT_EQ(pb->anchor.get(), b.find("Abilities/Strike"));
    EXPECT_EQ(pa->skill->owner.get(), pa);
    EXPECT_EQ(pa->effect, pb->effect);
    EXPECT_EQ(pa->effect, store.findAsset("Heal"));
    EXPECT_EQ(pa->upgrade, pb->upgrade);

    // The authored callbacks act on the instance, not on the prototype.
    pa->onHit.invoke();
    // Damage starts at 4 and the authored hit carries the argument 2, which gives 6. The Skill is
    // authored as disabled, and that does not stop the call.
    EXPECT_EQ(pa->skill->damage, 6);
    EXPECT_FALSE(a.find("Abilities")->activeSelf());
    // The second instance and the prototype stay at 4, so a callback reaches only the copy it was
    // invoked on.
    EXPECT_EQ(pb->skill->damage, 4);
    EXPECT_EQ(knight->root().find("Abilities/Strike")->getBehaviour<Skill>()->damage, 4);

    // A switched-off template gives inactive instances.
    GameObject& retired = store.findTemplate("Retired")->instantiate(engine->activeScene());
    EXPECT_FALSE(retired.activeInHierarchy());
}

TEST_F(ContentStoreTest, NestedTemplatesAreCopiedWithTheirOverrides) {
    loadClean();
    const GameObject& map = store.findTemplate("Map")->root();
    ASSERT_EQ(map.childCount(), 3u);
    const GameObject& f0 = map.child(0);
    const GameObject& f1 = map.child(1);
    EXPECT_EQ(f0.name(), "Floor0");
    EXPECT_EQ(f1.localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(f0.getBehaviour<Tile>()->kind, 0);
    EXPECT_EQ(f1.getBehaviour<Tile>()->kind, 2);
    EXPECT_EQ(f1.getBehaviours<Tile>().size(), 1u);  // overridden, not added
    EXPECT_EQ(f0.getBehaviour<Tile>()->appearance.get(), f0.findChild("Appearance"));
    EXPECT_EQ(f1.getBehaviour<Tile>()->appearance.get(), f1.findChild("Appearance"));
    const GameObject& k = map.child(2);
    EXPECT_EQ(k.name(), "Knight");  // an instance without a name takes the template's
    EXPECT_EQ(k.getBehaviour<Piece>()->anchor.get(), k.find("Abilities/Strike"));

    GameObject& copy = store.findTemplate("Map")->instantiate(engine->activeScene());
    // This reference has been re-aimed twice: once when Floor was copied into Map, and again when
    // Map was instantiated.
    EXPECT_EQ(copy.child(1).getBehaviour<Tile>()->appearance.get(), copy.child(1).findChild("Appearance"));
}

TEST_F(ContentStoreTest, DataAssetsAreSharedNamedAndLoadedOnce) {
    loadClean();
    auto heal = store.findAsset<Effect>("Heal");
    auto boost = store.findAsset<Effect>("Boost");
    ASSERT_TRUE(heal && boost);
    EXPECT_EQ(heal->assetName(), "Heal");
    EXPECT_EQ(heal->howMany, 2);
    EXPECT_EQ(heal->next, boost);  // references between assets may go round
    EXPECT_EQ(boost->next, heal);
    EXPECT_EQ(boost->spawn.get(), store.findTemplate("Floor"));
    // Heal is referred to by the knight, by Boost and by the list, yet onLoaded ran on it just
    // once.
    EXPECT_EQ(heal->loadedCalls, 1);
    auto list = store.findAsset<EffectList>("AllEffects");
    ASSERT_EQ(list->effects.size(), 3u);
    EXPECT_EQ(list->effects[0], heal);
    EXPECT_EQ(list->effects[1], nullptr);
    EXPECT_TRUE(list->counts[0].isInfinite);
    EXPECT_EQ(list->counts[1].intValue, 3);
    EXPECT_EQ(store.findAsset<EffectList>("Heal"), nullptr);  // of another class

    // isStored goes by the object and not by its name: the clone is called Heal too, but is not
    // the stored one.
    EXPECT_TRUE(store.isStored(*heal));
    auto copy = cloneAsset(*heal);
    EXPECT_FALSE(store.isStored(*copy));
    EXPECT_EQ(copy->assetName(), "Heal");

    EXPECT_EQ(store.assetsUnder("Data/Effects").size(), 2u);
    EXPECT_EQ(store.templatesUnder("Prefabs/Entities").size(), 3u);
    // Subfolders are included: three templates in Entities, one in Floors and one in Maps.
    EXPECT_EQ(store.templatesUnder("Prefabs").size(), 5u);
    EXPECT_TRUE(store.templatesUnder("Prefabs/Ent").empty());  // whole folder names only
    EXPECT_EQ(store.fileCount(), 8u);
}

TEST_F(ContentStoreTest, TemplateAndAssetFieldsTakeStoredObjectsAsValues) {
    loadClean();
    Piece p;
    const GameObject& lv2 = store.findTemplate("Knight_Lv2")->root();
    // A template field takes the root object of a stored template as its value, and reading the
    // field gives that same object back. The cast is needed because lv2 is const and the Value is
    // made from a plain pointer.
    setField(p, "upgrade", Value(const_cast<GameObject*>(&lv2)));
    EXPECT_EQ(p.upgrade.get(), store.findTemplate("Knight_Lv2"));
    EXPECT_EQ(getField(p, "upgrade").toObject(), &lv2);
    GameObject loose("Loose");
    EXPECT_THROW(setField(p, "upgrade", Value(&loose)), GameError);  // not a stored template
    const GameObject& floor = store.findTemplate("Floor")->root();
    // Floor is stored, but upgrade is a PrefabRef<Piece> and the root of Floor carries just a
    // Tile.
    EXPECT_THROW(setField(p, "upgrade", Value(const_cast<GameObject*>(&floor))),
                 GameError);  // no Piece on it
    auto boost = store.findAsset<Effect>("Boost");
    setField(p, "effect", Value(boost.get()));
    EXPECT_EQ(p.effect, boost);
    setField(p, "effect", Value());
    EXPECT_EQ(p.effect, nullptr);
}

TEST_F(ContentStoreTest, LoadOrThrowRaisesTheFirstProblemWithItsFile) {
    writeFile(dir / "Prefabs/Bad.json", R"({"components": [{"class": "Piece", "power": "x"}]})");
    try {
        store.loadOrThrow({dir.path()});
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), (dir / "Prefabs/Bad.json").generic_string());
        // The component sits on the root, so no object name comes before the field; a problem on a
        // child C reads "C: Piece.numbers[1]".
        EXPECT_EQ(e.field(), "Piece.power");
    }
    EXPECT_THROW(store.load({dir.path()}), GameError);  // once per store
}

TEST_F(ContentStoreTest, LaterDirectoriesAddAndReplaceByName) {
    writeCleanContent(dir);
    TempDir mod;
    // This file lies in Data, while the first Heal is in Data/Effects: the name alone decides what
    // is replaced. A name used twice inside one directory is a problem, but across directories the
    // later one wins.
    writeFile(mod / "Data/Heal.json", R"({"class": "Effect", "howMany": 10})");
    writeFile(mod / "Prefabs/New/Extra.json",
              R"({"components": [{"class": "Piece", "effect": {"asset": "Heal"}}]})");
    ASSERT_TRUE(store.load({dir.path(), mod.path()}));
    auto heal = store.findAsset<Effect>("Heal");
    EXPECT_EQ(heal->howMany, 10);
    // The later file replaces the earlier one whole. It has no next, so the link to Boost is gone
    // and not inherited.
    EXPECT_EQ(heal->next, nullptr);
    EXPECT_EQ(store.findAsset<Effect>("Boost")->next, heal);  // old references see the replacement
    EXPECT_EQ(store.findTemplate("Extra")->component<Piece>()->effect, heal);
    // Eight clean files and two from mod make ten, but the replaced Heal no longer counts, which
    // leaves nine.
    EXPECT_EQ(store.fileCount(), 9u);
}

// One broken file per case; each must give exactly one problem naming its file and field.
struct BrokenCase {
    // Relative to the content directory. Problems are matched to their case by this path, so it
    // must be unique in the table.
    const char* file;
    const char* text;
    // The exact field path expected, or empty when the problem concerns the file as a whole.
    const char* field;
    // A part of the expected message, not all of it. Empty means the file gets no problem of its
    // own, and the checks skip the case.
    const char* message;
};

// Files nested far deeper than the loader walks: refused while parsed, before the deep value is
// copied or read (either would overflow the stack).
std::string nested(const std::string& open, const std::string& close, int levels, const std::string& inner) {
    // Repeats open and close equally often, so the text stays balanced and its depth is the only
    // fault: two levels of "[" and "]" around nothing give [[]].
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}
// The table below stores plain c_str() pointers, so these strings need static lifetime. They also
// have to stand above the table, because such objects in one source file are initialised in the
// order of their definitions.
const std::string kDeepList =
    R"({"class": "Effect", "numbers": )" + nested("[", "]", 100'000, "") + R"(, "howMany": 1})";
// Each level opens an object and a list, so 3,000 levels nest about 6,000 deep, well past the
// limit of 512.
const std::string kDeepChildren = nested(R"({"children": [)", "]}", 3'000, "{}");

// Some rows lean on files the test writes separately: Dup needs an earlier Dup, WrongAsset needs
// List, and WrongRoot needs the template A. Loop1 and Loop2 contain each other, and that circle is
// reported once. In BadArity the absent args count as an empty list, hence "got 0".
const BrokenCase kBroken[] = {
    {"Data/DeepList.json", kDeepList.c_str(), "", "malformed JSON: lists and objects nested more than 512"},
    {"Prefabs/DeepChildren.json", kDeepChildren.c_str(), "",
     "malformed JSON: lists and objects nested more than"},
    {"Prefabs/B/Dup.json", R"({})", "", "the name Dup is used twice"},
    {"Prefabs/UnknownClass.json", R"({"components": [{"class": "Nope"}]})", "components[0]",
     "unknown class \"Nope\""},
    {"Prefabs/UnknownField.json", R"({"components": [{"class": "Piece", "powr": 1}]})", "Piece.powr",
     "Piece has no field \"powr\""},
    {"Prefabs/UnknownEnum.json", R"({"components": [{"class": "Piece", "side": "Down"}]})", "Piece.side",
     "unknown value \"Down\" of Side (known: Left, Right, Up)"},
    {"Prefabs/MissingTemplate.json", R"({"components": [{"class": "Piece", "upgrade": {"prefab": "Gone"}}]})",
     "Piece.upgrade", "no template named Gone"},
    {"Prefabs/Malformed.json", R"({"components": [)", "", "malformed JSON"},
    {"Prefabs/MissingAsset.json", R"({"components": [{"class": "Piece", "effect": {"asset": "Gone"}}]})",
     "Piece.effect", "no data asset named Gone"},
    {"Prefabs/WrongAsset.json", R"({"components": [{"class": "Piece", "effect": {"asset": "List"}}]})",
     "Piece.effect", "data asset List is a EffectList, not a Effect"},
    {"Prefabs/WrongRoot.json", R"({"components": [{"class": "Piece", "upgrade": {"prefab": "A"}}]})",
     "Piece.upgrade", "template A has no Piece on its root"},
    {"Prefabs/BadPath.json", R"({"components": [{"class": "Piece", "anchor": {"ref": "Nowhere"}}]})",
     "Piece.anchor", "no object at \"Nowhere\""},
    {"Prefabs/NoBehaviour.json", R"({"components": [{"class": "Piece", "skill": {"ref": ""}}]})",
     "Piece.skill", "the object at \"\" has no Skill"},
    {"Prefabs/WrongType.json", R"({"components": [{"class": "Piece", "power": 2.5}]})", "Piece.power",
     "expected a whole number, got the number 2.5"},
    {"Prefabs/BadElement.json",
     R"({"children": [{"name": "C", "components": [{"class": "Piece", "numbers": [1, "x"]}]}]})",
     "C: Piece.numbers[1]", "expected a whole number, got the text \"x\""},
    {"Prefabs/BadRecord.json", R"({"components": [{"class": "Piece", "uses": {"count": 1}}]})",
     "Piece.uses.count", "Count has no field \"count\""},
    {"Prefabs/UnknownKey.json", R"({"colour": 1})", "colour", "unknown key \"colour\""},
    {"Prefabs/Abstract.json", R"({"components": [{"class": "AbstractPart"}]})", "components[0]",
     "is abstract"},
    {"Prefabs/AssetAsComponent.json", R"({"components": [{"class": "Effect"}]})", "components[0]",
     "not a component class"},
    {"Prefabs/Loop1.json", R"({"children": [{"template": "Loop2"}]})", "", ""},  // reported on Loop2
    {"Prefabs/Loop2.json", R"({"children": [{"template": "Loop1"}]})", "children[0].template",
     "template Loop1 contains itself"},
    {"Prefabs/BadCall.json",
     R"({"components": [{"class": "Piece", "onHit": [{"target": "", "operation": "hit", "args": []}]}]})",
     "Piece.onHit[0]", "no behaviour of the object at \"\" has an operation \"hit\""},
    {"Prefabs/BadArity.json",
     R"({"components": [{"class": "Skill"}, {"class": "Piece", "onHit": [{"target": "", "operation": "hit"}]}]})",
     "Piece.onHit[0]", "operation hit of Skill takes 1 arguments, got 0"},
    {"Data/NoClass.json", R"({"howMany": 1})", "", "needs \"class\""},
    {"Data/UnknownAssetClass.json", R"({"class": "Nope"})", "", "unknown class \"Nope\""},
    {"Data/UnknownAssetField.json", R"({"class": "Effect", "many": 1})", "Effect.many",
     "Effect has no field \"many\""},
    {"Data/AssetPath.json", R"({"class": "Effect", "next": {"ref": "X"}})", "Effect.next",
     "expected {\"asset\": name}"},
    {"Misplaced/Stray.json", R"({})", "", "belongs under Prefabs/ or Data/"},
};

TEST_F(ContentStoreTest, EveryProblemIsReportedWithItsFileAndFieldAndLoadingGoesOn) {
    // This file claims the name first, so the problem falls on the Dup in Prefabs/B.
    writeFile(dir / "Prefabs/A/Dup.json", R"({})");
    writeFile(dir / "Prefabs/A/A.json", R"({})");
    writeFile(dir / "Data/List.json", R"({"class": "EffectList"})");
    writeFile(dir / "Prefabs/Good.json", R"({"components": [{"class": "Piece", "power": 8}]})");
    std::size_t expected = 0;
    for (const BrokenCase& c : kBroken) {
        writeFile(dir / c.file, c.text);
        // Counts 27 of the 28 rows; Loop1 has no message.
        if (*c.message) ++expected;
    }
    // The broken files are loaded together, so a problem in one must neither stop the loading nor
    // hide the problem of another.
    EXPECT_FALSE(store.load({dir.path()}));
    for (const BrokenCase& c : kBroken) {
        if (!*c.message) continue;
        std::string file = (dir / c.file).generic_string();
        int matches = 0;
        for (const ContentError& p : store.problems())
            if (p.file() == file) {
                ++matches;
                EXPECT_EQ(p.field(), c.field) << file;
                EXPECT_NE(p.message().find(c.message), std::string::npos) << p.what();
            }
        EXPECT_EQ(matches, 1) << file;
    }
    // Catches what the loop above cannot see: a problem on Loop1 or on one of the four helper
    // files would push the total past 27.
    EXPECT_EQ(store.problems().size(), expected);
    // validateContent prints one line per problem, which a line break inside a message would
    // spoil.
    for (const ContentError& p : store.problems())
        EXPECT_EQ(std::string(p.what()).find('\n'), std::string::npos);
    EXPECT_EQ(store.findTemplate("Good")->component<Piece>()->power, 8);  // the rest still loads
}

TEST(ContentValidation, PrintsOneLinePerProblemThenASummaryAndSetsTheExitCode) {
    ClassRegistry classes;
    registerContentTestClasses(classes);
    TempDir broken;
    writeFile(broken / "Prefabs/One/Same.json", R"({})");
    writeFile(broken / "Prefabs/Two/Same.json", R"({})");
    writeFile(broken / "Prefabs/Class.json", R"({"components": [{"class": "Nope"}]})");
    writeFile(broken / "Prefabs/Field.json", R"({"components": [{"class": "Piece", "powr": 1}]})");
    writeFile(broken / "Prefabs/Enum.json", R"({"components": [{"class": "Piece", "side": "Down"}]})");
    writeFile(broken / "Prefabs/Ref.json",
              R"({"components": [{"class": "Piece", "upgrade": {"prefab": "Gone"}}]})");
    writeFile(broken / "Data/Bad.json", R"({"class": "Effect", )");
    std::ostringstream out;
    EXPECT_EQ(validateContent(classes, {broken.path()}, out), 1);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Six problems and the summary. The check is fatal because end() - 1 below needs at least one
    // line.
    ASSERT_EQ(lines.size(), 7u) << out.str();
    for (const char* file : {"Prefabs/Two/Same.json", "Prefabs/Class.json", "Prefabs/Field.json",
                             "Prefabs/Enum.json", "Prefabs/Ref.json", "Data/Bad.json"}) {
        std::string path = (broken / file).generic_string();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end() - 1,
                                [&](auto& l) { return l.starts_with(path + ": "); }),
                  1)
            << file << "\n"
            << out.str();
    }
    // A template with a faulty component still counts: One/Same, Class, Field, Enum and Ref make
    // five. The second Same and the malformed Bad.json do not count.
    EXPECT_EQ(lines.back(), "6 problems in 6 files (5 templates, 0 data assets)");

    TempDir clean;
    writeCleanContent(clean);
    std::ostringstream ok;
    EXPECT_EQ(validateContent(classes, {clean.path()}, ok), 0) << ok.str();
    EXPECT_EQ(ok.str(), "content OK: 5 templates, 3 data assets\n");

    // A missing directory is named by its absolute path, with the way to name the right one.
    std::ostringstream missing;
    // The relative name is resolved against the working directory, which must not contain an entry
    // called nowhere.
    EXPECT_EQ(validateContent(classes, {"nowhere"}, missing), 1);
    EXPECT_NE(missing.str().find((std::filesystem::current_path() / "nowhere").generic_string() +
                                 ": content directory not found; give the game's content with --content DIR"),
              std::string::npos)
        << missing.str();
}

}  // namespace
}  // namespace cg::test
