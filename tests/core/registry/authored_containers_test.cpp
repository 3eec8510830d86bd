/*
 * Checks how maps, arrays and template items written in prefab JSON reach the pieces made from it.
 * A test writes the prefab, loads it, then compares the stored template with fresh instances,
 * since both hold their own containers. Map entries stay unmerged through loading and copying, so
 * the stored template must be examined with toDictionary rather than with a read that merges.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/error.h"
#include "registry_fixture.h"

namespace cg::test {
namespace {

class AuthoredContainersTest : public RegistryTest {
  protected:
    // The fields are spliced as raw JSON after a fixed comma, so the text must hold at least one
    // field and no trailing comma. The Hand child is there for references to point at.
    void writePiece(const std::string& fields) {
        write("Prefabs/Piece.json", R"({"components": [{"class": "TestPiece", "prefabName": "Piece", )" +
                                        fields + R"(}], "children": [{"name": "Hand"}]})");
    }
    // Each call creates another piece in the active scene, so two calls give two independent
    // copies of one template.
    TestPiece& instance() {
        return *ResourceLoader::getPrefab("Piece")
                    .instantiate(engine->activeScene())
                    .getBehaviour<TestPiece>();
    }
};

TEST_F(AuthoredContainersTest, AuthoredMapEntriesMergeOnFirstReadInEveryCopy) {
    writePiece(R"("costs": {"inspectorEntries": [{"key": "a", "value": 1}, {"key": "a", "value": 2}]},
                  "anchors": [{"key": "self", "value": {"ref": ""}}, {"key": "hand", "value": {"ref": "Hand"}}])");
    load();
    const TestPiece& stored = *ResourceLoader::getPrefabNoWarning("Piece")->component<TestPiece>();
    ASSERT_TRUE(stored.costs.inspectorEntries.has_value());
    EXPECT_EQ(stored.costs.inspectorEntries->size(), 2u);
    EXPECT_TRUE(stored.costs.toDictionary().empty());

    // A copy keeps the entries unmerged; Add does not merge them, the first read does.
    TestPiece& piece = instance();
    ASSERT_TRUE(piece.costs.inspectorEntries.has_value());
    piece.costs.Add("b", 5);
    EXPECT_EQ(piece.costs.toDictionary().size(), 1u);
    EXPECT_EQ(piece.costs.Get("a"), 2);
    // b was added before the merge and stays first; a arrives with the merge and takes 2 from its
    // second entry.
    EXPECT_EQ(piece.costs.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(piece.costs.inspectorEntries.has_value());

    // References in the entries point into each copy.
    EXPECT_EQ(piece.anchors.Get("self").get(), &piece.gameObject());
    EXPECT_EQ(piece.anchors.Get("hand").get(), piece.gameObject().findChild("Hand"));
    TestPiece& second = instance();
    // The second piece must find its own Hand. A reference copied as a plain pointer would still
    // lead to the template or to the first piece.
    EXPECT_EQ(second.anchors.Get("hand").get(), second.gameObject().findChild("Hand"));
}

TEST_F(AuthoredContainersTest, MalformedMapsAreContentProblems) {
    writePiece(R"("costs": {"entries": []}, "anchors": 3)");
    // The costs are a bare list here, yet the expected problem names inspectorEntries[0]: both
    // spellings fill the same field.
    write(
        "Prefabs/Other.json",
        R"({"components": [{"class": "TestPiece", "prefabName": "Other", "costs": [{"key": 1, "value": 1}]}]})");
    std::vector<std::string> problems = loadProblems();
    // Two problems come from Piece.json and one from Other.json, so loading goes on past a bad
    // field and a bad file and reports them together.
    EXPECT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
    for (std::string_view text : {"Piece.json: TestPiece.costs: a HashMap has no field \"entries\"",
                                  "Piece.json: TestPiece.anchors: expected a list of entries",
                                  "Other.json: TestPiece.costs.inspectorEntries[0].key: expected a text"})
        EXPECT_TRUE(anyContains(problems, text)) << text << "\n" << ::testing::PrintToString(problems);
}

TEST_F(AuthoredContainersTest, ArraysAndTemplateItems) {
    writePiece(R"("slots": {"array": [1, 2]}, "spawn": {"go": {"prefab": "Piece"}, "probability": 3})");
    load();
    TestPiece& piece = instance();
    EXPECT_EQ(piece.slots.Count(), 2);
    EXPECT_EQ(piece.slots[1], 2);
    // Two authored elements give the valid indexes 0 and 1; index 2 is one past the end and
    // throws.
    EXPECT_THROW(piece.slots[2], GameError);
    // A prefab reference leads to the stored template, even where the prefab names itself, and not
    // to the instance that holds it.
    EXPECT_EQ(piece.spawn.go.get(), ResourceLoader::getPrefabNoWarning("Piece"));
    EXPECT_EQ(piece.spawn.probability, 3);

    // An array without a given size has 4 elements, and a negative size is refused when the array
    // is constructed.
    EXPECT_EQ(CustomArray<int>().Count(), 4);
    EXPECT_EQ(CustomArray<int>(6).Count(), 6);
    EXPECT_THROW(CustomArray<int>(-1), GameError);
    EXPECT_EQ(TemplateProbabilityItem(piece.spawn.go, 2).probability, 2);
}

}  // namespace
}  // namespace cg::test
