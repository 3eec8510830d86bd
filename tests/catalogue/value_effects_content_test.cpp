// Every value, creation and calculator effect is reachable from content and checked by the
// validation that `cardgame validate` runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "abilities/abilities_classes.h"
#include "battle/battle_classes.h"
#include "catalogue/catalogue_classes.h"
#include "core/core_classes.h"
#include "platform/content_validation.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

// Builds a fresh registry on each call, covering the layers from platform to catalogue, so both
// tests validate against the same set of classes.
ClassRegistry allClasses() {
    ClassRegistry classes;
    registerPlatformClasses(classes);
    registerCoreClasses(classes);
    registerBattleClasses(classes);
    registerAbilitiesClasses(classes);
    registerCatalogueClasses(classes);
    return classes;
}

TEST(ValueEffectsContentTest, TheFixtureContentValidates) {
    std::ostringstream out;
    // A result of 0 means the content passed; otherwise the collected report is printed with the
    // failure.
    EXPECT_EQ(validateContent(allClasses(), {fixtureDir("battle"), fixtureDir("catalogue")}, out), 0)
        << out.str();
}

// Five files with one bad field each are validated together, and the report must name every one,
// so an early fault may not hide the later ones.
TEST(ValueEffectsContentTest, WrongFieldsOfTheEffectsAreReported) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Data");
    const std::pair<const char*, const char*> files[] = {
        {"BadChange", R"({"class": "ChangeValueEffe", "changeWhat": "Speed"})"},
        {"BadCreate", R"({"class": "CreateNotFloorEffe", "needToCreate": {"prefab": "Nowhere"}})"},
        {"BadGlobal", R"({"class": "ChangeGlobalValue", "globalValueType": "Gold"})"},
        {"BadShift", R"({"class": "Shapeshift", "dset": {"prefab": "Rock"}})"},
        {"BadTimes", R"({"class": "ChangeAttackDamage", "times": "twice"})"},
    };
    // The temporary stream closes at the end of the statement, so each file is fully written
    // before validation reads it.
    for (auto [name, text] : files) std::ofstream(dir / "Data" / (std::string(name) + ".json")) << text;
    std::ostringstream out;
    // The result is 1 although five files are wrong: it signals failure and is not a count.
    EXPECT_EQ(validateContent(allClasses(), {dir.path()}, out), 1);
    const std::string report = out.str();
    for (const char* expected : {"ChangeValueEffe.changeWhat", "CreateNotFloorEffe.needToCreate",
                                 "ChangeGlobalValue.globalValueType", "dset", "ChangeAttackDamage.times"})
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
}

}  // namespace
}  // namespace cg::test
