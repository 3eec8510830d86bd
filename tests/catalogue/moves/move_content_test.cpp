// The movement, touch and hand effects as authored content: every kind with its fields passes the
// content check, and wrong values of their own fields are reported.
#include <sstream>

#include "move_effects_scene.h"
#include "platform/content_validation.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

// Runs validateContent() over content directories with the fixture's registered classes and judges
// its return value and the report it writes. One test takes the real fixture directories and
// expects 0. The other writes small JSON files whose names start with Ok_ or Bad_, so the report
// can be searched by file name for both missed errors and false ones.
class MoveContentTest : public MoveEffectsTest {};

TEST_F(MoveContentTest, TheFixtureContentIsClean) {
    const std::filesystem::path root = sourceDir();
    // Collects the report, which is printed only if the check fails.
    std::ostringstream out;
    EXPECT_EQ(
        validateContent(classes, {root / "tests/fixtures/battle", root / "tests/fixtures/catalogue"}, out), 0)
        << out.str();
}

TEST_F(MoveContentTest, EveryKindIsKnownAndItsFieldsAreChecked) {
    TempDir dir;
    const char* kinds[] = {"GridMove",
                           "FlyAndFlyTouch",
                           "PushEnemyToUpAir",
                           "PushNotFloorToAir",
                           "RandomMoveToOtherColumn",
                           "ExchangeEffe",
                           "BelongToCollectNotFloor",
                           "LetGoalEatLeftRightFood",
                           "LetPlayerFollowerBack",
                           "MoveAndTouchSameXCard",
                           "AutoPut",
                           "PutCard",
                           "RefreshCard",
                           "RefreshSameXCard",
                           "FillSameXCard",
                           "CreateNotFloorToCardsPanel"};
    // A file that names nothing but its class must pass, so each kind has to be known and none of
    // its fields may be required.
    for (const char* kind : kinds)
        writeFile(dir / "Data" / (std::string("Ok_") + kind + ".json"),
                  std::string("{\"class\": \"") + kind + "\"}");
    // All fields of a GridMove at once, with null accepted as an empty filter reference.
    writeFile(dir / "Data/Ok_Full.json",
              R"({"class": "GridMove", "step": 2, "strategy": "touchTo_static", "straightDirection": "Left",
              "searchRadius": 3, "notFloorFilter": null})");
    // From here on each file has one wrong value: an unknown enum name in three of them, then a
    // prefab that this directory doesn't have, text in place of a number and a field the class
    // doesn't know.
    writeFile(dir / "Data/Bad_Strategy.json", R"({"class": "GridMove", "strategy": "sideways"})");
    writeFile(dir / "Data/Bad_Direction.json", R"({"class": "FlyAndFlyTouch", "direction": "North"})");
    writeFile(dir / "Data/Bad_Inherit.json", R"({"class": "LetPlayerFollowerBack", "inheritType": "Steal"})");
    writeFile(dir / "Data/Bad_Drop.json",
              R"({"class": "LetPlayerFollowerBack", "dropWhat": {"prefab": "Nowhere"}})");
    writeFile(dir / "Data/Bad_UseTimes.json",
              R"({"class": "CreateNotFloorToCardsPanel", "useTimes": "four"})");
    writeFile(dir / "Data/Bad_Field.json", R"({"class": "ExchangeEffe", "isTouched": true})");

    std::ostringstream out;
    // The result is a status and not a count: it is 1 although six files are wrong.
    EXPECT_EQ(validateContent(classes, {dir.path()}, out), 1);
    const std::string report = out.str();
    // No correct file may appear in the report, not even beside the errors of others.
    EXPECT_EQ(report.find("Ok_"), std::string::npos) << report;
    // Each entry joins the file with the class and field, so an error reported for the wrong field
    // also fails.
    for (const char* expected :
         {"Bad_Strategy.json: GridMove.strategy", "Bad_Direction.json: FlyAndFlyTouch.direction",
          "Bad_Inherit.json: LetPlayerFollowerBack.inheritType",
          "Bad_Drop.json: LetPlayerFollowerBack.dropWhat",
          "Bad_UseTimes.json: CreateNotFloorToCardsPanel.useTimes", "Bad_Field.json: ExchangeEffe.isTouched"})
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
}

}  // namespace
}  // namespace cg::test
