// The loader's checks of authored values, as `cardgame validate` reports them: one line per
// problem naming the file and the field. Each file lies over the shipped content.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/game_classes.h"
#include "platform/content_validation.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

// One broken file with the full set of problems it must cause. The loop looks for each line and
// also for lines.size() as the problem count, so a case has to list everything its text triggers,
// not just the problem it was written for.
struct CheckCase {
    // The last component becomes the prefix of the expected lines: Data/BadWeight.json is looked
    // for as "BadWeight.json: ".
    const char* file;  // under the overlay
    const char* text;
    std::vector<const char*> lines;  // each found in the report after "<name>.json: "
};

// Returns the report text, which is all the tests judge. The overlay comes after the shipped
// directory, so a file there with a shipped name, such as Data/StartDeck_Rogue_Theme1.json, stands
// in for the shipped one.
std::string validateOverShipped(const TempDir& overlay) {
    ClassRegistry classes;
    registerGameClasses(classes);
    std::ostringstream out;
    validateContent(classes, {sourceDir() / "content", overlay.path()}, out);
    return out.str();
}

TEST(ContentChecksTest, NumbersOutsideTheirDomainAndBrokenNamesAreReportedByFileAndField) {
    // List positions in the messages count from 0: in BadWeight the second entry holds -1, hence
    // persistentList[1]. BadAbility has a single effect, so its three effect keys fail at
    // different steps: "0#howMani" names an existing effect but no field of it, "1#howMany" names
    // an effect past the end, and "howMany" has no index at all.
    const std::vector<CheckCase> cases = {
        // A reversed create count used to stop the battle's start task for good.
        {"Data/StartDeck_Rogue_Theme1.json",
         R"({"class": "PersistentTemplateProbabilityList", "minCreateCount": 3, "maxCreateCount": 1,
             "persistentList": [{"key": {"prefab": "Knight"}, "value": 1}]})",
         {"PersistentTemplateProbabilityList.minCreateCount: 最小值不能大于最大值 (minCreateCount 3, "
          "maxCreateCount 1)"}},
        {"Data/BadWeight.json",
         R"({"class": "PersistentTemplateProbabilityList",
             "persistentList": [{"key": {"prefab": "Knight"}, "value": 2}, {"key": {"prefab": "Knight"}, "value": -1}]})",
         {"PersistentTemplateProbabilityList.persistentList[1].value: a weight cannot be negative: -1"}},
        {"Data/BadCreate.json", R"({"class": "CreateNotFloorEffe", "minCount": 3, "maxCount": 1})",
         {"CreateNotFloorEffe.minCount: 最小值不能大于最大值 (minCount 3, maxCount 1)"}},
        {"Data/BadWave.json", R"({"class": "EnemyWave1", "preTurnCount": -1, "minCreateCount": 2, "maxCreateCount": 1})",
         {"EnemyWave1.preTurnCount: -1 is out of range: it may be 0 to 1000000",
          "EnemyWave1.minCreateCount: 最小值不能大于最大值 (minCreateCount 2, maxCreateCount 1)"}},
        // Grids that cannot be built or cannot hold a battle, budgets and powers that overflow.
        {"Prefabs/BadMap.json",
         R"({"components": [{"class": "SceneController", "xColumn": 100000, "yRow": 1,
                             "enemyMaxTotalWorthEveryTurn": 2147483647}]})",
         {"SceneController.xColumn: 100000 is out of range: it may be 2 to 32",
          "SceneController.yRow: 1 is out of range: it may be 2 to 32",
          "SceneController.enemyMaxTotalWorthEveryTurn: 2147483647 is out of range: it may be 0 to 1000000"}},
        {"Prefabs/BadPiece.json", R"({"components": [{"class": "NotFloor", "power": 2147483647}]})",
         {"NotFloor.power: 2147483647 is out of range: it may be 0 to 1000000"}},
        // A configurable ability that could never act, or whose strategies write nowhere.
        {"Prefabs/BadAbility.json",
         R"({"components": [
              {"class": "TempCommonAbility", "eventEnum": "OnLogicEnter", "countDown": 0,
               "effections": [{"asset": "Eff_AddPowerFromField"}],
               "fieldValueStrategies": [{"key": "countDwn", "value": {"ref": "", "class": "ChangeIntValueStrategy"}}],
               "effectionFieldValueStrategies": [
                 {"key": "0#howMani", "value": {"ref": "", "class": "ChangeIntValueStrategy"}},
                 {"key": "1#howMany", "value": {"ref": "", "class": "ChangeIntValueStrategy"}},
                 {"key": "howMany", "value": {"ref": "", "class": "ChangeIntValueStrategy"}}]},
              {"class": "ChangeIntValueStrategy", "calculateString": "2"}]})",
         {"TempCommonAbility.countDown: 0 is out of range: it may be 1 to 1000000",
          "TempCommonAbility.eventEnum: OnLogicEnter is raised only to calculaters: the ability would never act",
          "TempCommonAbility.fieldValueStrategies[0]: TempCommonAbility has no field \"countDwn\"",
          "TempCommonAbility.effectionFieldValueStrategies[0]: \"0#howMani\": AddPowerEffe has no field \"howMani\"",
          "TempCommonAbility.effectionFieldValueStrategies[1]: \"1#howMany\": there is no effect 1 (the ability has 1)",
          "TempCommonAbility.effectionFieldValueStrategies[2]: \"howMany\" is not \"<effect index>#<field>\""}},
        {"Prefabs/NeverRaised.json",
         R"({"components": [{"class": "TempCommonAbility", "eventEnum": "OnLeaveBattleField"}]})",
         {"TempCommonAbility.eventEnum: OnLeaveBattleField is never raised: the ability would never act"}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.file);
        // A new directory for each case keeps one case's broken file out of the next report, where
        // it would raise the problem count.
        TempDir overlay;
        std::filesystem::path file = overlay / c.file;
        // An ofstream does not create missing directories. Without this the open would fail
        // silently and only the shipped content would be checked.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the validation reads it.
        std::ofstream(file) << c.text;
        const std::string report = validateOverShipped(overlay);
        const std::string name = file.filename().string();
        // The closing newline makes the expected text run to the end of its report line, so a
        // message that goes on longer does not match.
        for (const char* line : c.lines)
            EXPECT_NE(report.find(name + ": " + line + "\n"), std::string::npos) << line << "\n" << report;
        // Looks for the total as well, so that an unexpected extra problem shows up: BadMap's
        // three lines need "3 problems", BadPiece's single line "1 problem".
        EXPECT_NE(report.find(std::to_string(c.lines.size()) + (c.lines.size() == 1 ? " problem" : " problems")),
                  std::string::npos)
            << report;
    }
}

// An empty overlay adds nothing, so this report covers the shipped content alone. The totals in
// the test above depend on it: a problem in the shipped files would be added to every case's
// count.
TEST(ContentChecksTest, TheShippedContentIsWithinEveryDomain) {
    TempDir empty;
    EXPECT_NE(validateOverShipped(empty).find("content OK"), std::string::npos);
}

}  // namespace
}  // namespace cg::test
