/*
 * Sets up and tears down the process-wide registry for the tests and describes the small test
 * classes to it. A test first calls write() for its files, then either load(), which hands the
 * store to ResourceLoader, or loadProblems(), which collects the messages and drops the store. The
 * destructor shuts the registry down, so content does not carry over into the next test.
 */
#include "registry_fixture.h"

#include <fstream>

#include "core/battle_random.h"
#include "core/core_classes.h"
#include "platform/content_store.h"

namespace cg::test {

CG_DEFINE_CLASS(TestPiece)
CG_DEFINE_CLASS(TestAbility)
CG_DEFINE_CLASS(NotFloor)
CG_DEFINE_CLASS(Effection)
CG_DEFINE_CLASS(TestConfig)

void TestPiece::describe(ClassBuilder<TestPiece>& c) {
    // These names are what content files and introduction variables refer to, so renaming one
    // breaks the JSON in the tests.
    c.field("attackValue", &TestPiece::attackValue)
        .field("speed", &TestPiece::speed)
        .field("facing", &TestPiece::facing)
        .field("numbers", &TestPiece::numbers)
        .field("costs", &TestPiece::costs)
        .field("anchors", &TestPiece::anchors)
        .field("slots", &TestPiece::slots)
        .field("spawn", &TestPiece::spawn)
        .property("Power", &TestPiece::Power)
        .property("IsFast", &TestPiece::IsFast);
}

void Effection::describe(ClassBuilder<Effection>& c) {
    c.field("howMany", &Effection::howMany);
}

void TestConfig::describe(ClassBuilder<TestConfig>& c) {
    c.field("value", &TestConfig::value);
}

RegistryTest::RegistryTest() {
    registerPlatformClasses(classes);
    registerCoreClasses(classes);
    for (const ClassInfo* c :
         {&TestPiece::staticClass(), &TestAbility::staticClass(), &NotFloor::staticClass(),
          &Effection::staticClass(), &TestConfig::staticClass()})
        classes.add(*c);
    // The counter is static and would otherwise carry over from an earlier test.
    TestPiece::awakeCount = 0;
}

RegistryTest::~RegistryTest() {
    ResourceLoader::shutdown();
    BattleRandom::source = nullptr;
}

void RegistryTest::write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories((dir / file).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load reads it.
    std::ofstream(dir / file) << text;
}

void RegistryTest::load() {
    auto store = std::make_unique<ContentStore>(classes);
    bool clean = store->load({dir.path()});
    // ADD_FAILURE does not stop, so each problem is reported before the assertion below leaves
    // this function.
    for (const auto& p : store->problems()) ADD_FAILURE() << p.what();
    ASSERT_TRUE(clean);
    ResourceLoader::initialize(std::move(store));
}

std::vector<std::string> RegistryTest::loadProblems() {
    auto store = std::make_unique<ContentStore>(classes);
    store->load({dir.path()});
    std::vector<std::string> texts;
    for (const auto& p : store->problems()) texts.push_back(p.what());
    return texts;
}

bool RegistryTest::anyContains(const std::vector<std::string>& texts, std::string_view part) {
    for (const auto& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

ResourceLoader& RegistryTest::addRegistry(GameObject* parent) {
    GameObject& object = parent ? parent->createChild("ResourceLoader") : makeObject("ResourceLoader");
    return object.addBehaviour<ResourceLoader>();
}

}  // namespace cg::test
