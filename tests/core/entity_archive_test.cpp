// Saving and restoring entities and their abilities, adding abilities, and display copies, on a
// small fixture content: a piece template with two abilities and a few drawn parts.
#include <gtest/gtest.h>

#include "core/battle_context.h"
#include "core/core_classes.h"
#include "core/entity.h"
#include "core/entity_attachment.h"
#include "core/resource_loader.h"
#include "platform/class_registry.h"
#include "platform/sprite_renderer.h"
#include "support/engine_fixture.h"
#include "support/error_text.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

// A minimal concrete piece: the override reports no higher-level template, whatever level is asked
// for.
class TestPiece : public Entity {
    CG_CLASS(TestPiece, Entity)
  public:
    Entity* getOneUpLevelPrefab(int) override { return nullptr; }
};
CG_DEFINE_CLASS(TestPiece)

class TestAbility : public EntityAttachment {
    // The single field of its own lets the tests tell whether an ability was restored from its
    // record or still has the value 1 from its template.
    CG_CLASS(TestAbility, EntityAttachment)
  public:
    int power = 0;
    static void describe(ClassBuilder<TestAbility>& c) { c.field("power", &TestAbility::power); }
};
CG_DEFINE_CLASS(TestAbility)

// A behaviour directly on Extension, with no fields of its own.
class Marker : public Extension {
    CG_CLASS(Marker, Extension)
};
CG_DEFINE_CLASS(Marker)

// Stand-ins for the authored listener and the drag handler of the higher layers.
class MyListener : public Behaviour {
    CG_CLASS(MyListener, Behaviour)
};
CG_DEFINE_CLASS(MyListener)
class NotFloorDrag : public Behaviour {
    CG_CLASS(NotFloorDrag, Behaviour)
};
CG_DEFINE_CLASS(NotFloorDrag)

void writeContent(const TempDir& dir) {
    // The template is laid out to exercise several tests at once. Shadow has a disabled renderer,
    // which must not become a picture in a display copy; SelfCanvas, Listener and NotFloorDrag are
    // parts such a copy has to lose. The abilities refer to the Strike and Guard templates by
    // name, and trailGo refers to Trail.
    writeFile(dir / "Prefabs/Entities/Knight.json", R"({
        "components": [
            {"class": "TestPiece", "prefabName": "Knight", "useTimes": 2, "maxLevel": 3, "nameInGame": "骑士",
             "AbilityVariables": {"charge": "2", "n": 3}, "trailGo": {"prefab": "Trail"}},
            {"class": "NotFloorDrag"}
        ],
        "children": [
            {"name": "Appearance",
             "components": [{"class": "SpriteRenderer", "sprite": "knight", "color": [1, 0, 0, 1]}],
             "children": [{"name": "Shadow",
                           "components": [{"class": "SpriteRenderer", "enabled": false, "sprite": "shadow"}]}]},
            {"name": "SelfCanvas", "components": [{"class": "Canvas"}],
             "children": [{"name": "Power", "components": [{"class": "UiText", "text": "3"}]}]},
            {"name": "Listener", "components": [{"class": "MyListener"}]},
            {"name": "Abilities", "children": [{"template": "Strike"}, {"template": "Guard"}]},
            {"name": "Status"}
        ]
    })");
    // The three ability templates differ only in name. Heal is not part of Knight, so a Heal found
    // on a piece must have been added or restored.
    for (const char* name : {"Strike", "Guard", "Heal"})
        writeFile(dir / "Prefabs/EntityAttachmentPrefabs" / (std::string(name) + ".json"),
                  std::string(R"({"components": [{"class": "TestAbility", "prefabName": ")") + name +
                      R"(", "power": 1}]})");
    writeFile(dir / "Prefabs/Effects/Trail.json",
              R"({"components": [{"class": "SpriteRenderer", "sprite": "trail"}]})");
}

std::vector<std::string> keysOf(const Archive& archive) {
    return archive.Keys();
}

class EntityArchiveTest : public EngineTest {
  protected:
    // Classes are registered before the content is loaded, because the template files name them as
    // text. The hook hands out numbers from 0, which become part of the object names: the first
    // knight is Knight0, the second Knight1.
    EntityArchiveTest() {
        registerPlatformClasses(classes);
        registerCoreClasses(classes);
        for (const ClassInfo* c :
             {&TestPiece::staticClass(), &TestAbility::staticClass(), &Marker::staticClass(),
              &MyListener::staticClass(), &NotFloorDrag::staticClass()})
            classes.add(*c);
        writeContent(dir);
        ResourceLoader::initialize(classes, {dir.path()});
        BattleContext::getAndAddObjectOrder = [this] { return order++; };
    }
    // The hooks are static and outlive the test, and the order hook captures this fixture.
    // Clearing them keeps a later test from calling into a destroyed object or from seeing a turn
    // or scale set here.
    ~EntityArchiveTest() override {
        ResourceLoader::shutdown();
        BattleContext::getAndAddObjectOrder = nullptr;
        BattleContext::turnCount = nullptr;
        Entity::openMenuScale = nullptr;
    }

    // Each call puts a new instance into the active scene and returns its piece. It takes the next
    // number from the order hook, so the order of calls decides the names that the tests expect.
    TestPiece& knight() {
        GameObject& object = ResourceLoader::getPrefabNoWarning("Knight")->instantiate(engine->activeScene());
        return *object.getBehaviour<TestPiece>();
    }
    static std::vector<std::string> abilityNames(Entity& e) {
        std::vector<std::string> names;
        for (EntityAttachment* a : e.Abilities()) names.push_back(a->gameObject().name());
        return names;
    }
    // The cast is unchecked and relies on all abilities in these tests being TestAbility objects.
    // An index past the end throws from at instead of reading outside the list.
    static TestAbility& ability(Entity& e, std::size_t i) {
        return static_cast<TestAbility&>(*e.Abilities().at(i));
    }

    ClassRegistry classes;
    TempDir dir;
    int order = 0;
};

TEST_F(EntityArchiveTest, SavedKeysAreExactlyTheFieldsTheRecordCarries) {
    // Box was not made from a template and Marker describes no fields, so what remains are the
    // keys that Extension itself contributes. PrefabName is not among them.
    Marker& marker = makeObject("Box").addBehaviour<Marker>();
    EXPECT_EQ(keysOf(marker.getArchive()),
              (std::vector<std::string>{"destroyResisterCount", "hash", "gameObjectName", "activeSelf"}));

    TestPiece& k = knight();
    Archive record = k.getArchive();
    // The piece's maxLevel is set in the template but has no key here, and the piece has no
    // ClassName, whereas each ability record carries one. The order is part of the check, because
    // keys are written in the order they were added.
    EXPECT_EQ(keysOf(record),
              (std::vector<std::string>{"useTimes", "level", "createTurn", "existingTurnCount",
                                        "destroyResisterCount", "hash", "gameObjectName", "PrefabName",
                                        "activeSelf", "Abilities"}));
    auto abilities = record.get<std::vector<Archive>>("Abilities");
    ASSERT_TRUE(abilities);
    ASSERT_EQ(abilities->size(), 2u);
    for (const Archive& a : *abilities)
        EXPECT_EQ(keysOf(a),
                  (std::vector<std::string>{"power", "destroyResisterCount", "hash", "gameObjectName",
                                            "PrefabName", "activeSelf", "ClassName"}));
    EXPECT_EQ(abilities->at(1).get<std::string>("ClassName"), "TestAbility");
    EXPECT_EQ(abilities->at(1).get<std::string>("PrefabName"), "Guard");

    std::string text = record.toJson();
    // Described fields are written as quoted texts, while activeSelf is added as a truth value and
    // is written bare as True. A level is saved although the template names none: it starts at 1.
    EXPECT_NE(text.find(R"("useTimes":"2","level":"1",)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("hash":")" + std::to_string(k.hash) +
                        R"(","gameObjectName":"Knight0",)"
                        R"("PrefabName":"Knight","activeSelf":True,"Abilities":[{"power":"1",)"),
              std::string::npos)
        << text;
}

TEST_F(EntityArchiveTest, RoundTripRestoresFieldsNamesAndActiveFlags) {
    // The turn is 3 while the first piece is created and 8 while the second is. If restoring did
    // not overwrite the creation turn, the second piece would show 8 where the test expects 3.
    BattleContext::turnCount = [] { return 3; };
    TestPiece& saved = knight();
    saved.setUseTimes(5);
    saved.level = 2;
    saved.existingTurnCount = 4;
    saved.destroyResisterCount = 2;
    // Since this value is not in the record, the restored piece must show the template's 3 and not
    // 9.
    saved.setMaxLevel(9);  // private: not saved
    ability(saved, 0).power = 7;
    ability(saved, 1).gameObject().setName("GuardX");
    // Both an ability and the piece itself are switched off before saving, to show that inactive
    // abilities are still listed and saved, and that the two flags are restored separately.
    ability(saved, 1).gameObject().setActive(false);
    saved.setActive(false);
    std::string text = saved.getArchive().toJson();

    BattleContext::turnCount = [] { return 8; };
    TestPiece& restored = knight();
    // Asserted first so that finding Knight0 afterwards proves that restoring renamed the object.
    ASSERT_EQ(restored.gameObject().name(), "Knight1");
    restored.initializeByArchive(Archive::jsonToArchive(text));

    EXPECT_TRUE(restored.isReload);
    EXPECT_EQ(restored.UseTimes(), 5);
    EXPECT_EQ(restored.Level(), 2);
    EXPECT_EQ(restored.CreateTurn(), 3);
    EXPECT_EQ(restored.ExistingTurnCount(), 4);
    EXPECT_EQ(restored.MaxLevel(), 3);
    EXPECT_EQ(restored.hash, saved.hash);
    EXPECT_EQ(restored.gameObject().name(), "Knight0");
    EXPECT_FALSE(restored.Active());
    EXPECT_EQ(abilityNames(restored), (std::vector<std::string>{"Strike", "GuardX"}));
    EXPECT_EQ(ability(restored, 0).power, 7);
    EXPECT_TRUE(ability(restored, 0).Active());
    EXPECT_FALSE(ability(restored, 1).Active());
    EXPECT_TRUE(ability(restored, 0).isReload);
    // The restored entity saves the very same record.
    EXPECT_EQ(restored.getArchive().toJson(), text);
}

TEST_F(EntityArchiveTest, RestoreKeepsExactlyTheSavedAbilities) {
    // Saved: Strike, Heal, Strike again; the template brings Strike and Guard.
    TestPiece& saved = knight();
    // Guard has to be gone before the piece is saved, so it is destroyed at once rather than at
    // the end of a frame. The list is then Strike, and the two additions follow it as Heal and
    // Strike.
    Engine::get().destroyImmediate(saved.Abilities().at(1)->gameObject());
    static_cast<TestAbility*>(saved.addAbility("Heal"))->power = 5;
    static_cast<TestAbility*>(saved.addAbility("Strike"))->power = 8;
    // Index 2 is the added Strike. The new name tells it from the first one, which comes from the
    // same template.
    ability(saved, 2).gameObject().setName("Strike2");
    std::string text = saved.getArchive().toJson();

    TestPiece& restored = knight();
    restored.initializeByArchive(Archive::jsonToArchive(text));
    // Guard is gone at once; Heal and the second Strike come from their templates, in record order.
    EXPECT_EQ(abilityNames(restored), (std::vector<std::string>{"Strike", "Heal", "Strike2"}));
    // The first Strike record takes over the template's own Strike with power 1. The second finds
    // none left to take over and gets a new instance, so the powers 1 and 8 do not end up on the
    // same ability.
    EXPECT_EQ(ability(restored, 0).power, 1);
    EXPECT_EQ(ability(restored, 1).power, 5);
    EXPECT_EQ(ability(restored, 2).power, 8);
    for (EntityAttachment* a : restored.Abilities()) EXPECT_EQ(a->BelongTo(), &restored);
    EXPECT_FALSE(restored.isAbilitiesContains("Guard"));

    // A record without "Abilities" leaves the template's own.
    TestPiece& plain = knight();
    plain.initializeByArchive(Archive::jsonToArchive(R"({"useTimes":"4"})"));
    EXPECT_EQ(abilityNames(plain), (std::vector<std::string>{"Strike", "Guard"}));
}

TEST_F(EntityArchiveTest, RestoreOfAnAbilityWithoutTemplateFails) {
    // The failure comes before the template's abilities are touched.
    TestPiece& k = knight();
    // The names in the record are looked up before abilities are removed or created, so a failed
    // restore leaves the piece with its full set.
    EXPECT_EQ(errorOf([&] {
                  k.initializeByArchive(Archive::jsonToArchive(R"({"Abilities":[{"PrefabName":"Gone"}]})"));
              }),
              "no template named Gone for a saved ability");
    EXPECT_EQ(abilityNames(k), (std::vector<std::string>{"Strike", "Guard"}));
    EXPECT_EQ(
        errorOf([&] {
            // Trail exists as a template but holds only a sprite renderer, so the lookup succeeds
            // and the check for an ability component is what refuses it.
            knight().initializeByArchive(Archive::jsonToArchive(R"({"Abilities":[{"PrefabName":"Trail"}]})"));
        }),
        "the template Trail of a saved ability carries no EntityAttachment");
    EXPECT_EQ(errorOf([&] {
                  knight().initializeByArchive(
                      Archive::jsonToArchive(R"({"Abilities":[{"gameObjectName":"Lost"}]})"));
              }),
              "a saved ability has no PrefabName");
    // The error text does not say which ability is at fault; the warning logged along with it
    // carries the object name from the record.
    EXPECT_TRUE(logs.contains(log::Level::Warning, "Lost"));
    EXPECT_EQ(errorOf([&] { knight().initializeByArchive(Archive::jsonToArchive(R"({"Abilities":"x"})")); }),
              "不能转换成List<Archive>  value=x");
}

TEST_F(EntityArchiveTest, AddAbilityAndCreateStatus) {
    TestPiece& k = knight();
    // This is the stored template, not an instance. Its TestAbility component serves as a
    // prototype, so the three forms of addAbility, by name, by ability and by template, must each
    // create a new object from it.
    const Template* heal = ResourceLoader::getPrefabNoWarning("Heal");
    EntityAttachment* byName = k.addAbility("Heal");
    EntityAttachment* byAbility = k.addAbility(*heal->component<TestAbility>());
    EntityAttachment* byTemplate = k.addAbility(*heal);
    // Adding the same ability repeatedly is allowed and each one goes to the end, which is what
    // lets the indexes 2 to 4 be matched to the three calls.
    EXPECT_EQ(abilityNames(k), (std::vector<std::string>{"Strike", "Guard", "Heal", "Heal", "Heal"}));
    auto abilities = k.Abilities();
    EXPECT_EQ(abilities[2], byName);
    EXPECT_EQ(abilities[3], byAbility);
    EXPECT_EQ(abilities[4], byTemplate);
    EXPECT_EQ(byName->BelongTo(), &k);
    EXPECT_EQ(byName->prefabName, "Heal");
    EXPECT_EQ(errorOf([&] { k.addAbility("Gone"); }), "no template named Gone to add as an ability");

    // A status is made from the same kind of prototype but is placed under the piece's status node
    // instead of among its abilities. It still belongs to the piece.
    EntityAttachment* status = k.createStatus(*heal->component<TestAbility>());
    EXPECT_EQ(status->gameObject().parent(), k.StatusTrans());
    EXPECT_EQ(status->BelongTo(), &k);

    // An entity without an "Abilities" child gets one.
    TestPiece& bare = makeObject("Bare").addBehaviour<TestPiece>();
    EXPECT_EQ(bare.addAbility("Heal")->BelongTo(), &bare);
    EXPECT_EQ(abilityNames(bare), (std::vector<std::string>{"Heal"}));
}

TEST_F(EntityArchiveTest, InstanceForUIIsALifelessPicture) {
    Entity::openMenuScale = [] { return Vec3{2, 2, 0.5f}; };
    TestPiece& k = knight();
    GameObject& panel = makeObject("Panel");
    // Stands for a picture shown earlier, which the call has to replace. It may linger until the
    // end of a frame, so the child count is checked after the frames below.
    panel.createChild("OldPicture");
    // A piece that wakes up takes a number from the fixture's counter, as knight() has just done.
    // Noting the value here makes an unwanted wake-up of the copied piece visible as a change.
    int orderBefore = order;

    GameObject& copy = k.createInstanceForUI(panel);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(copy.parent(), &panel);
    EXPECT_TRUE(copy.getBehavioursInChildren<Extension>(true).empty());
    EXPECT_TRUE(copy.getBehavioursInChildren<MyListener>(true).empty());
    EXPECT_EQ(copy.getBehaviour<NotFloorDrag>(), nullptr);
    EXPECT_EQ(copy.getBehaviourInChildren<Canvas>(true), nullptr);
    EXPECT_EQ(copy.findChild("SelfCanvas"), nullptr);
    EXPECT_TRUE(copy.getBehavioursInChildren<SpriteRenderer>(true).empty());
    // The sprite renderer has been replaced by an interface image on the same object, which takes
    // over its sprite and colour.
    UiImage* image = copy.find("Appearance")->getBehaviour<UiImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, "knight");
    EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy.find("Appearance/Shadow")->getBehaviour<UiImage>(), nullptr);  // its renderer was off
    EXPECT_EQ(copy.localScale(), (Vec3{0.31f, 0.31f, 2}));

    // Lets delayed destruction take effect and gives behaviours left in the copy a chance to wake,
    // so that both checks below mean something.
    frames(2);
    EXPECT_EQ(panel.childCount(), 1u);  // the old picture is gone
    EXPECT_EQ(order, orderBefore);      // nothing in the copy woke up
    // The entity itself is untouched.
    EXPECT_EQ(abilityNames(k), (std::vector<std::string>{"Strike", "Guard"}));
    EXPECT_NE(k.gameObject().find("SelfCanvas"), nullptr);
    EXPECT_NE(k.Appearance(), nullptr);
}

TEST_F(EntityArchiveTest, PrefabTrailAndAuthoredVariables) {
    TestPiece& k = knight();
    // Prefab leads back to the component stored in the template, the same pointer the loader
    // gives, and not to another instance.
    EXPECT_EQ(k.Prefab(), ResourceLoader::getPrefabNoWarning("Knight")->component<TestPiece>());
    // Authored variables keep the type they have in the file, n as a number and charge as a text,
    // and both can be read through the usual conversions.
    EXPECT_EQ(k.AbilityVariables.get<int>("n"), 3);
    EXPECT_EQ(k.AbilityVariables.get<std::string>("charge"), "2");

    // A fixed step makes the flight advance evenly and independently of real time.
    engine->setHeadlessStep(0.1f);
    TaskHandle flight = k.startTask(k.MoveWithTrail(Vec2{0, 3}));
    // The trail exists as soon as startTask returns, so the task runs up to its first wait
    // immediately. The pointer is taken now because the trail is checked again after the flight,
    // when it no longer hangs under the piece.
    GameObject* trail = k.trail.get();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->parent(), &k.gameObject());
    // The piece is drawn in the top layer while it flies, and must be back in its normal layer
    // once the task is done.
    EXPECT_EQ(k.Appearance()->sortingLayerName, "Top");
    engine->runUntil([&] { return flight.done(); }, 100);
    EXPECT_EQ(k.Position(), (Vec2{0, 3}));
    EXPECT_EQ(k.Appearance()->sortingLayerName, "NotFloor");
    EXPECT_EQ(trail->parent(), nullptr);  // left in the scene root to finish by itself
}

TEST_F(EntityArchiveTest, AuthoredVariablesMustBeAnObjectOfPlainValues) {
    // The faulty files get their own directory and their own store, so the content loaded by the
    // fixture stays as it is.
    TempDir broken;
    writeFile(broken / "Prefabs/A.json",
              R"({"components": [{"class": "TestPiece", "AbilityVariables": 3}]})");
    writeFile(
        broken / "Prefabs/B.json",
        R"({"components": [{"class": "TestPiece", "AbilityVariables": {"ok": [1, {"x": true}], "bad": null}}]})");
    ContentStore store(classes);
    // Loading goes on after the first faulty file and collects one problem per file. In the second
    // file the list and the nested object under ok are accepted; the null under bad is none of the
    // kinds the message lists.
    EXPECT_FALSE(store.load({broken.path()}));
    ASSERT_EQ(store.problems().size(), 2u);
    EXPECT_NE(std::string(store.problems()[0].what()).find("an object (Archive)"), std::string::npos)
        << store.problems()[0].what();
    EXPECT_NE(std::string(store.problems()[1].what()).find("a text, number, truth value, object or list"),
              std::string::npos)
        << store.problems()[1].what();
}

TEST_F(EntityArchiveTest, ExtensionListArchives) {
    TestPiece& k = knight();
    std::vector<Archive> archives = Extension::getExtensionListArchives(k.Abilities());
    ASSERT_EQ(archives.size(), 2u);
    EXPECT_EQ(archives[1].get<std::string>("PrefabName"), "Guard");
    // The list mixes a live reference with an empty one. The call throws for the whole list
    // instead of leaving the empty element out, so a lost extension cannot silently vanish from a
    // saved record.
    std::vector<Weak<Extension>> weak{Weak<Extension>(&k), Weak<Extension>()};
    EXPECT_EQ(errorOf([&] { Extension::getExtensionListArchives(weak); }),
              "getExtensionListArchives: the list holds an empty element");
}

}  // namespace
}  // namespace cg::test
