/*
 * Exercises ResourceLoader from the empty registry to a change of scene: lookups by name and
 * folder, naming at load time, working copies, level variants, keywords and data assets. Most
 * tests write the same small content tree with writeContent(), load it and then call the static
 * lookups. Stored templates and assets belong to the loaded store, while working copies and level
 * variants sit under nodes of a registry object in the scene. A test therefore needs such an
 * object before it can expect a working copy or add a variant.
 */
#include <gtest/gtest.h>

#include "core/archive/base_archive.h"
#include "core/registry/level_names.h"
#include "platform/engine.h"
#include "platform/error.h"
#include "registry_fixture.h"

namespace cg::test {
namespace {

class ResourceLoaderTest : public RegistryTest {
  protected:
    // An entity template, a helper template, a plain template, attachments and data assets.
    void writeContent() {
        // Strike is written directly into the Knight, while Heal and Holder are nested from
        // another folder, Holder under the new name Pack. The naming test tells these cases apart.
        write("Prefabs/Entities/Knight.json", R"({
            "components": [{"class": "TestPiece", "prefabName": "Knight", "attackValue": 2}],
            "children": [{"name": "Abilities", "children": [
                {"name": "Strike", "components": [{"class": "TestAbility"}]},
                {"template": "Heal"}, {"template": "Holder", "name": "Pack"}]}]
        })");
        // Carries its own file name as prefabName, as the naming check demands; the test counts a
        // single warning, which belongs to Misnamed.
        write(
            "Prefabs/Entities/Knight_Lv2.json",
            R"({"template": "Knight", "components": [{"class": "TestPiece", "prefabName": "Knight_Lv2"}]})");
        write("Prefabs/Entities/Misnamed.json",
              R"({"components": [{"class": "TestPiece", "prefabName": "Wrong"}]})");
        // The leading underscore marks a helper: it has no prefabName and causes no warning, yet
        // folder queries still list it.
        write("Prefabs/Entities/_Helper.json", R"({"components": [{"class": "TestPiece"}]})");
        write("Prefabs/Floors/Floor.json", R"({"children": [{"name": "Appearance"}]})");
        write("Prefabs/EntityAttachmentPrefabs/Heal.json", R"({"components": [{"class": "TestAbility"}]})");
        // Off is inactive to show that naming reaches inactive children as well.
        write("Prefabs/EntityAttachmentPrefabs/Holder.json", R"({"children": [
            {"name": "Bolt", "components": [{"class": "TestAbility"}]},
            {"name": "Off", "active": false, "components": [{"class": "TestAbility"}]}]})");
        write("Data/Configs/Plain.json", R"({"class": "TestConfig", "value": 4})");
        // Lies one folder further down, so that queries on Data/Configs show whether subfolders
        // are included.
        write("Data/Configs/Deep/Deeper.json", R"({"class": "TestConfig", "value": 5})");
        write("Data/Words/Freeze.json",
              R"({"class": "KeyWord", "word": "冻结", "introduction": "不能移动"})");
    }
};

TEST_F(ResourceLoaderTest, NameLookupsAndLoadTimeNaming) {
    writeContent();
    load();
    EXPECT_TRUE(ResourceLoader::containsPrefab("Knight"));
    EXPECT_FALSE(ResourceLoader::containsPrefab("Plain"));  // a data asset, not a template
    EXPECT_EQ(ResourceLoader::getPrefabNoWarning("Missing"), nullptr);
    EXPECT_EQ(ResourceLoader::getDataAsset("Missing"), nullptr);
    EXPECT_EQ(ResourceLoader::getDataAsset<TestConfig>("Plain")->value, 4);
    EXPECT_EQ(ResourceLoader::getDataAsset<TestConfig>("Plain")->prefabName, "Plain");
    EXPECT_TRUE(logs.messages(log::Level::Warning).size() == 1);  // only the misnamed entity

    // Entity templates must carry their own name; helper templates are not checked.
    EXPECT_TRUE(logs.contains(log::Level::Warning, "PrefabName不对: Wrong__Misnamed"));

    // An attachment template names its root attachment after itself; deeper ones "Template*Object".
    EXPECT_EQ(ResourceLoader::getPrefabNoWarning("Heal")->component<TestAbility>()->PrefabName(), "Heal");
    const GameObject& holder = ResourceLoader::getPrefabNoWarning("Holder")->root();
    EXPECT_EQ(holder.find("Bolt")->getBehaviour<TestAbility>()->PrefabName(), "Holder*Bolt");
    EXPECT_EQ(holder.find("Off")->getBehaviour<TestAbility>()->PrefabName(), "Holder*Off");
    // Attachments of templates outside that folder keep what they had; copies of attachment
    // templates nested in them carry their template's names, though the Knight is read first.
    const GameObject& knight = ResourceLoader::getPrefabNoWarning("Knight")->root();
    EXPECT_EQ(knight.find("Abilities/Strike")->getBehaviour<TestAbility>()->PrefabName(), "");
    EXPECT_EQ(knight.find("Abilities/Heal")->getBehaviour<TestAbility>()->PrefabName(), "Heal");
    EXPECT_EQ(knight.find("Abilities/Pack/Bolt")->getBehaviour<TestAbility>()->PrefabName(), "Holder*Bolt");

    // A missing name warns with the name alone; the no-warning lookups stay silent.
    logs.clear();
    // The log was emptied just before, so the warning from loading is not in the list compared
    // next.
    EXPECT_FALSE(ResourceLoader::getPrefab("Nobody"));
    EXPECT_EQ(logs.messages(log::Level::Warning), std::vector<std::string>{"Nobody"});
}

// The plain lookups answer false, null or empty before a load, but store() has no store to return
// and throws.
TEST_F(ResourceLoaderTest, LookupsBeforeLoadingFindNothing) {
    EXPECT_FALSE(ResourceLoader::containsPrefab("Knight"));
    EXPECT_EQ(ResourceLoader::getDataAsset("Plain"), nullptr);
    EXPECT_TRUE(ResourceLoader::KeyWords().empty());
    EXPECT_THROW(ResourceLoader::store(), GameError);
}

TEST_F(ResourceLoaderTest, WithoutARegistryObjectOrAnEntityTheStoredTemplateIsUsed) {
    writeContent();
    load();
    const Template* knight = ResourceLoader::getPrefabNoWarning("Knight");
    // With no registry object in the scene there is no node to hold a working copy, so the source
    // points at the stored root itself.
    PrefabSource noScene = ResourceLoader::getPrefab("Knight");
    EXPECT_FALSE(noScene.isWorkingCopy());
    EXPECT_EQ(noScene.root(), &knight->root());

    addRegistry();
    // A registry object is present now, but Floor has no entity component and still gets no
    // working copy.
    PrefabSource floor = ResourceLoader::getPrefab("Floor");
    EXPECT_FALSE(floor.isWorkingCopy());
    EXPECT_EQ(floor.root(), &ResourceLoader::getPrefabNoWarning("Floor")->root());
    EXPECT_EQ(floor.mutableComponent<TestPiece>(), nullptr);
}

TEST_F(ResourceLoaderTest, EntityTemplatesGetOneHiddenWorkingCopyPerScene) {
    writeContent();
    load();
    // This scene builds its own registry object, which the last part of the test relies on after
    // loadScene().
    engine->registerScene("Main",
                          [](Scene& scene) { scene.createRoot("Registry").addBehaviour<ResourceLoader>(); });
    ResourceLoader& loader = addRegistry();
    // Working copies hang under this inactive child, which keeps them inactive in the hierarchy.
    GameObject* cacheNode = loader.gameObject().findChild("EntityPrefabsCache");
    ASSERT_NE(cacheNode, nullptr);
    EXPECT_FALSE(cacheNode->activeSelf());

    PrefabSource first = ResourceLoader::getPrefab("Knight");
    ASSERT_TRUE(first.isWorkingCopy());
    EXPECT_EQ(first.workingCopy()->parent(), cacheNode);
    EXPECT_EQ(TestPiece::awakeCount, 0);  // the copy is inactive: its hooks do not run
    // A second lookup reuses the copy instead of making another, otherwise changes to it would be
    // lost.
    EXPECT_EQ(ResourceLoader::getPrefab("Knight"), first);

    // A change to the working copy reaches what is made from it later in this scene, and only that.
    first.mutableComponent<TestPiece>()->attackValue = 7;
    // Instantiating clones the working copy with its 7. The clone lands in the active scene,
    // outside the inactive node, so its awake hook runs and the count goes from 0 to 1.
    GameObject& made = first.instantiate(engine->activeScene());
    EXPECT_EQ(made.getBehaviour<TestPiece>()->attackValue, 7);
    EXPECT_TRUE(made.activeInHierarchy());
    EXPECT_EQ(TestPiece::awakeCount, 1);
    // The attachment two levels down belongs to the piece of its own clone, not to the one on the
    // working copy.
    EXPECT_EQ(made.find("Abilities/Strike")->getBehaviour<TestAbility>()->BelongTo(),
              made.getBehaviour<TestPiece>());
    EXPECT_EQ(ResourceLoader::getPrefabNoWarning("Knight")->component<TestPiece>()->attackValue, 2);

    // A destroyed working copy is made again.
    engine->destroyImmediate(*first.workingCopy());
    // The source tests false once its copy is gone. The next lookup clones the stored template
    // again, so attackValue is back at 2 and the change to 7 is lost.
    EXPECT_FALSE(first);
    PrefabSource again = ResourceLoader::getPrefab("Knight");
    EXPECT_EQ(again.component<TestPiece>()->attackValue, 2);

    // The next scene has its own registry object and its own copies.
    Weak<GameObject> oldCopy = again.workingCopy();
    // Weak references let the test ask after the scene change whether the old objects are gone
    // without touching freed memory.
    Weak<ResourceLoader> oldLoader = &loader;
    engine->loadScene("Main");
    frames(1);
    EXPECT_FALSE(oldLoader);
    EXPECT_FALSE(oldCopy);
    ASSERT_NE(ResourceLoader::Single(), nullptr);
    PrefabSource next = ResourceLoader::getPrefab("Knight");
    ASSERT_TRUE(next.isWorkingCopy());
    // The chain is working copy, cache node, registry object.
    EXPECT_EQ(next.workingCopy()->parent()->parent(), &ResourceLoader::Single()->gameObject());
    EXPECT_EQ(next.component<TestPiece>()->attackValue, 2);
}

TEST_F(ResourceLoaderTest, LevelVariantsAreKeptPerNameAndLevel) {
    writeContent();
    load();
    EXPECT_EQ(ResourceLoader::getOneUpLevelPrefab("Knight", 2), nullptr);
    EXPECT_EQ(ResourceLoader::OneUpLevelPrefabsCacheTrans(), nullptr);
    // Made while there is no registry object, so it comes from the stored template and lives in
    // the active scene. It serves later as the object that has to be moved under the node.
    TestPiece& loose =
        *ResourceLoader::getPrefab("Knight").instantiate(engine->activeScene()).getBehaviour<TestPiece>();
    EXPECT_THROW(ResourceLoader::AddToOneUpLevelPrefabsCache(loose), GameError);  // no registry object

    addRegistry();
    GameObject* node = ResourceLoader::OneUpLevelPrefabsCacheTrans();
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->activeSelf());

    // Built the way the piece rules build one: a copy under the node, its level set, then added.
    GameObject& copy = ResourceLoader::getPrefab("Knight").instantiate(*node);
    auto& variant = *copy.getBehaviour<TestPiece>();
    // The level has to be set before adding, because the variant is filed under its name and
    // level.
    variant.setLevel(3);
    ResourceLoader::AddToOneUpLevelPrefabsCache(variant);
    EXPECT_EQ(ResourceLoader::getOneUpLevelPrefab("Knight", 3), &variant);
    // Both halves of the key must match: Knight at level 2 and Knave at level 3 find nothing.
    EXPECT_EQ(ResourceLoader::getOneUpLevelPrefab("Knight", 2), nullptr);
    EXPECT_EQ(ResourceLoader::getOneUpLevelPrefab("Knave", 3), nullptr);

    // An object elsewhere in the scene is moved under the node.
    loose.setLevel(2);
    ResourceLoader::AddToOneUpLevelPrefabsCache(loose);
    EXPECT_EQ(loose.gameObject().parent(), node);
    // Its new parent is inactive, so the piece is no longer active in the hierarchy although it
    // was before the move.
    EXPECT_FALSE(loose.gameObject().activeInHierarchy());

    // A second variant for the same name and level, or the working copy itself, is refused.
    GameObject& other = ResourceLoader::getPrefab("Knight").instantiate(*node);
    other.getBehaviour<TestPiece>()->setLevel(3);
    // The key Knight at level 3 is already taken by variant; the refusal leaves that first entry
    // in place.
    EXPECT_THROW(ResourceLoader::AddToOneUpLevelPrefabsCache(*other.getBehaviour<TestPiece>()), GameError);
    EXPECT_EQ(ResourceLoader::getOneUpLevelPrefab("Knight", 3), &variant);
    // With the registry object present this lookup returns the working copy, so the component is
    // the one later pieces are cloned from.
    auto* working = ResourceLoader::getPrefab("Knight").mutableComponent<TestPiece>();
    // Written as try and catch because the message is checked too; reaching ADD_FAILURE means
    // nothing was thrown.
    try {
        ResourceLoader::AddToOneUpLevelPrefabsCache(*working);
        ADD_FAILURE() << "the working copy was accepted";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "不能把硬盘里的加进去");
    }
}

// Uses no fixture, since these functions work on the name alone and need no loaded content.
TEST(LevelNames, BaseNameAndLevelName) {
    struct Case {
        std::string_view name;
        std::string_view base;
    };
    // Stacked suffixes all go, so A_Lv2_Lv3 becomes A and not A_Lv2. Other underscores stay, as in
    // Fire_Mage, and a bare suffix leaves an empty name.
    for (const Case& c : {Case{"Knight", "Knight"}, Case{"Knight_Lv2", "Knight"},
                          Case{"Fire_Mage_Lv3", "Fire_Mage"}, Case{"A_Lv2_Lv3", "A"}, Case{"_Lv2", ""}})
        EXPECT_EQ(LevelNames::baseName(c.name), c.base) << c.name;
    // Level 1 is the base name itself; the suffix starts at level 2.
    EXPECT_EQ(LevelNames::levelName("Knight", 1), "Knight");
    EXPECT_EQ(LevelNames::levelName("Knight", 2), "Knight_Lv2");
    EXPECT_EQ(LevelNames::levelName("Knight", 10), "Knight_Lv10");
}

TEST_F(ResourceLoaderTest, KeyWordsByWordAndDuplicateWordsStopLoading) {
    writeContent();
    load();
    ASSERT_EQ(ResourceLoader::KeyWords().size(), 1u);
    EXPECT_EQ(ResourceLoader::KeyWords().at("冻结"), ResourceLoader::getDataAsset("Freeze"));
    // The first store has to go, or isInitialized() at the end would not tell whether the second
    // one was taken.
    ResourceLoader::shutdown();

    write("Data/Words/Freeze2.json", R"({"class": "KeyWord", "word": "冻结"})");
    // The store is built by hand because load() would also initialize the registry. The files
    // themselves load without a problem; the duplicate word is found only in initialize().
    auto store = std::make_unique<ContentStore>(classes);
    ASSERT_TRUE(store->load({dir.path()}));
    EXPECT_THROW(ResourceLoader::initialize(std::move(store)), GameError);
    // After the failure the registry counts as not initialized, rather than keeping a partly
    // accepted store.
    EXPECT_FALSE(ResourceLoader::isInitialized());
}

TEST_F(ResourceLoaderTest, ResourcesByFolder) {
    writeContent();
    load();
    auto names = [](const auto& list) {
        std::vector<std::string> out;
        for (const auto& r : list) out.emplace_back(r->name());
        return out;
    };
    // The comparison includes the order: names ascend, and the underscore sorts after the capital
    // letters as in ASCII.
    EXPECT_EQ(names(ResourceLoader::getResourceAll<Template>("Prefabs/Entities")),
              (std::vector<std::string>{"Knight", "Knight_Lv2", "Misnamed", "_Helper"}));
    // Asking for a component type keeps just the templates that have it; Floor, Heal and Holder
    // lie under Prefabs too but carry no TestPiece.
    EXPECT_EQ(ResourceLoader::getResourceAll<TestPiece>("Prefabs").size(), 4u);
    // Plain and Deeper both count, so the subfolder Deep is included.
    EXPECT_EQ(ResourceLoader::getResourceAll<TestConfig>("Data/Configs").size(), 2u);
    EXPECT_TRUE(ResourceLoader::getResourceAll<KeyWord>("Data/Configs").empty());
    EXPECT_TRUE(ResourceLoader::getResourceAll<Template>("Prefabs/Entit").empty());  // folders, not prefixes

    EXPECT_EQ(ResourceLoader::getResource<Template>("Prefabs/Floors/Floor"),
              ResourceLoader::getPrefabNoWarning("Floor"));
    // The name exists, but in Prefabs/Floors; a lookup by path does not fall back to the name
    // alone.
    EXPECT_EQ(ResourceLoader::getResource<Template>("Prefabs/Entities/Floor"), nullptr);
    // With a component type the result is the component on the stored template, and null if the
    // template lacks it, as Floor does.
    EXPECT_EQ(ResourceLoader::getResource<TestPiece>("Prefabs/Entities/Knight")->attackValue, 2);
    EXPECT_EQ(ResourceLoader::getResource<TestPiece>("Prefabs/Floors/Floor"), nullptr);
    // The path leaves out the folder Deep and still finds the asset, so the folder part covers
    // subfolders here as well.
    EXPECT_EQ(ResourceLoader::getResource<TestConfig>("Data/Configs/Deeper")->value, 5);
    EXPECT_EQ(ResourceLoader::getResource<TestConfig>("Data/Words/Plain"), nullptr);
    // The path is right but the asset is a TestConfig, so the wrong type gives null.
    EXPECT_EQ(ResourceLoader::getResource<KeyWord>("Data/Configs/Plain"), nullptr);
}

TEST_F(ResourceLoaderTest, StoredDataAssetsCannotBeDestroyedButCopiesCan) {
    writeContent();
    load();
    auto stored = ResourceLoader::getDataAsset<TestConfig>("Plain");
    EXPECT_TRUE(stored->IsPersistent());
    EXPECT_THROW(stored->destroyThis(), GameError);
    // The refusal comes before the beforeDestroyThis() hook, so a stored asset sees no trace of
    // the attempt.
    EXPECT_EQ(stored->beforeDestroyCalls, 0);

    auto copy = cloneAsset(*stored);
    EXPECT_FALSE(copy->IsPersistent());
    EXPECT_EQ(copy->prefabName, "Plain");
    copy->destroyThis();
    // The second call does nothing, which keeps the hook count at 1. The shared pointer still owns
    // the object, so it can be asked about its state afterwards.
    copy->destroyThis();
    EXPECT_EQ(copy->beforeDestroyCalls, 1);
    EXPECT_TRUE(copy->IsDestroyed());
}

// A behaviour that holds a data asset, as abilities hold their effects.
class ConfigHolder : public Behaviour {
    CG_CLASS(ConfigHolder, Behaviour)
  public:
    // Can point at a stored asset or at a run-time copy; the test starts with the former and gets
    // the latter from the restore.
    std::shared_ptr<TestConfig> config;
    static void describe(ClassBuilder<ConfigHolder>& c) { c.field("config", &ConfigHolder::config); }
};
CG_DEFINE_CLASS(ConfigHolder)

TEST_F(ResourceLoaderTest, DataAssetsSaveTheirFieldsAndRestoreIntoRunTimeCopies) {
    writeContent();
    load();
    auto stored = ResourceLoader::getDataAsset<TestConfig>("Plain");
    Archive archive = stored->getArchive();
    EXPECT_EQ(archive.get<std::string>("prefabName"), "Plain");
    EXPECT_EQ(archive.get<int>("value"), 4);

    // A holder's record carries the asset's record; restoring makes a run-time copy of the stored
    // asset of that name and restores the copy.
    ConfigHolder& holder = makeObject().addBehaviour<ConfigHolder>();
    holder.config = stored;
    Archive saved = getBaseArchive(holder);
    // Works on a copy of the nested record, so the changed record has to be put back. Add()
    // replaces the entry of the same name in both records, and the text "9" is read back as the
    // number 9.
    Archive nested = *saved.get<Archive>("config");
    nested.Add("value", ArchiveValue("9"));
    saved.Add("config", ArchiveValue(nested));
    ConfigHolder& restored = makeObject().addBehaviour<ConfigHolder>();
    initializeByBaseArchive(restored, saved);
    ASSERT_NE(restored.config, nullptr);
    // The holder must not share the stored asset, or restoring the value 9 would change the
    // content for all its other users.
    EXPECT_NE(restored.config, stored);
    EXPECT_FALSE(restored.config->IsPersistent());
    EXPECT_EQ(restored.config->value, 9);
    EXPECT_EQ(restored.config->prefabName, "Plain");

    // The stored asset itself is never changed from a record.
    EXPECT_THROW(stored->initializeByArchive(nested), GameError);
    // The record holds 9, so a value of 4 shows that the refusal came before anything was written.
    EXPECT_EQ(stored->value, 4);
}

}  // namespace
}  // namespace cg::test
