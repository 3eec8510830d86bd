#pragma once
// Small classes and a fixture for the template registry and the authored lists: content is written
// into a temporary directory by each test and loaded into the process-wide registry.
#include <filesystem>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/entity_attachment.h"
#include "core/enums/directions.h"
#include "core/hash_map.h"
#include "core/lists/custom_array.h"
#include "core/lists/hash_map_kind.h"
#include "core/lists/template_probability_item.h"
#include "core/registry/data_asset.h"
#include "core/resource_loader.h"
#include "platform/class_registry.h"
#include "platform/content_error.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace cg::test {

// A piece-like entity with values of several kinds for introductions and authored containers.
class TestPiece : public Entity {
    CG_CLASS(TestPiece, Entity)
  public:
    int attackValue = 0;
    float speed = 0;
    Directions facing = Directions::Up;
    std::vector<int> numbers;
    HashMap<std::string, int> costs;
    HashMap<std::string, Weak<GameObject>> anchors;
    CustomArray<int> slots;
    TemplateProbabilityItem spawn;
    static inline int awakeCount = 0;

    Entity* getOneUpLevelPrefab(int) override { return nullptr; }
    int Power() const { return attackValue * 10; }
    bool IsFast() const { return speed > 1; }
    static void describe(ClassBuilder<TestPiece>& c);

  protected:
    void awake() override {
        ++awakeCount;
        Entity::awake();
    }
};

class TestAbility : public EntityAttachment {
    CG_CLASS(TestAbility, EntityAttachment)
};

// Stands in for the battle layer's piece class, which lists of pieces name.
class NotFloor : public Entity {
    CG_CLASS(NotFloor, Entity)
  public:
    Entity* getOneUpLevelPrefab(int) override { return nullptr; }
};

// Stands in for the catalogue's effect base class.
class Effection : public DataAsset {
    CG_CLASS(Effection, DataAsset)
  public:
    int howMany = 0;
    static void describe(ClassBuilder<Effection>& c);
};

class TestConfig : public DataAsset {
    CG_CLASS(TestConfig, DataAsset)
  public:
    int value = 0;
    int beforeDestroyCalls = 0;
    static void describe(ClassBuilder<TestConfig>& c);

  protected:
    void beforeDestroyThis() override { ++beforeDestroyCalls; }
};

class RegistryTest : public EngineTest {
  protected:
    RegistryTest();
    ~RegistryTest() override;

    // Writes a content file (path relative to the content directory).
    void write(const std::filesystem::path& file, const std::string& text);
    // Loads the content directory into the registry; every problem fails the test.
    void load();
    // Loads it expecting problems: their texts.
    std::vector<std::string> loadProblems();
    // Whether some text contains `part`.
    static bool anyContains(const std::vector<std::string>& texts, std::string_view part);
    // A registry object in the active scene.
    ResourceLoader& addRegistry(GameObject* parent = nullptr);

    ClassRegistry classes;
    TempDir dir;
};

}  // namespace cg::test
