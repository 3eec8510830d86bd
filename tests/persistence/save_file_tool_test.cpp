/*
 * Runs the pack and show commands as plain functions on files in a temporary directory. Packing
 * turns a text file into a save file, showing prints a save file as text; both return 0 or 1 as
 * the exit code and write their complaints to the given error stream. The tests check the round
 * trip, the printed layout, and that a refusal leaves no partial output.
 */
#include "persistence/save_file_tool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "persistence/save_file.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace cg {
namespace {

TEST(SaveFileTool, PackThenShow) {
    test::TempDir dir;
    files::writeAtomic(dir / "empty.txt", "{}\n");
    std::ostringstream out, err;
    // ASSERT stops the test here if packing fails, since the reads below need the packed file; the
    // error text is shown as the reason.
    ASSERT_EQ(packSaveFile(dir / "empty.txt", dir / "empty.sav", err), 0) << err.str();
    EXPECT_EQ(files::read(dir / "empty.sav")->size(), 26u);
    EXPECT_EQ(files::read(dir / "empty.sav"), encodeSaveFile("{}"));
    ASSERT_EQ(showSaveFile(dir / "empty.sav", out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "{}\n");

    // Without a final line break, or with CR LF, the same text.
    files::writeAtomic(dir / "crlf.txt", "{\"名字\":\"卡牌\"}\r\n");
    ASSERT_EQ(packSaveFile(dir / "crlf.txt", dir / "crlf.sav", err), 0) << err.str();
    EXPECT_EQ(files::read(dir / "crlf.sav"), encodeSaveFile("{\"名字\":\"卡牌\"}"));
    // The same stream was passed to all three calls above, so this covers each of them.
    EXPECT_TRUE(err.str().empty());
}

// Each top-level key gets its own line as "key: value", in stored order, while nested objects and
// arrays stay on that line as compact JSON.
TEST(SaveFileTool, ShowPrintsABattlefieldSnapshotOneKeyALine) {
    test::TempDir dir;
    files::writeAtomic(dir / "Battlefield.txt",
                       encodeSaveFile(R"({"Floors":[],"NotFloors":[{"PrefabName":"A"}],"SceneController":{},)"
                                      R"("PlayerHealthsPanel":{},"HandbookPanel":{"prefabNames":[]},)"
                                      R"("BattleFieldController":{"copperCoin":"3"},"DeckPanel":{}})"));
    std::ostringstream out, err;
    ASSERT_EQ(showSaveFile(dir / "Battlefield.txt", out, err), 0) << err.str();
    EXPECT_EQ(out.str(),
              "Floors: []\nNotFloors: [{\"PrefabName\":\"A\"}]\nSceneController: {}\nPlayerHealthsPanel: {}\n"
              "HandbookPanel: {\"prefabNames\":[]}\nBattleFieldController: {\"copperCoin\":\"3\"}\nDeckPanel: {}\n");
}

TEST(SaveFileTool, RefusalsExitWithOneAndLeaveTheOutputAlone) {
    test::TempDir dir;
    files::writeAtomic(dir / "out.sav", "old");
    struct Case {
        std::string text;
        std::string message;
    };
    // One final line break is dropped when packing, so with two the text still ends in a line
    // break and not in a brace. In [1,] the rest after the comma is "]", which holds no value. A
    // space after the colon becomes part of a bare value and is refused there.
    for (const Case& c : std::vector<Case>{{"{}\n\n", "必须以}结尾"},
                                           {"{\"a\":[1,]}", "没有值 ,json=  ]"},
                                           {"{\"a\": \"b\"}", "不能有空白字符"},
                                           {"{\"a\":\"\xFF\"}", "not valid UTF-8"}}) {
        files::writeAtomic(dir / "in.txt", c.text);
        std::ostringstream err;
        EXPECT_EQ(packSaveFile(dir / "in.txt", dir / "out.sav", err), 1);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        // The earlier content must survive each refusal, so the input has to be checked before the
        // output is replaced.
        EXPECT_EQ(files::read(dir / "out.sav"), "old");
    }
    std::ostringstream err;
    EXPECT_EQ(packSaveFile(dir / "missing.txt", dir / "out.sav", err), 1);
    EXPECT_NE(err.str().find("no such file"), std::string::npos);
}

TEST(SaveFileTool, ShowRefusesBadFilesAndBadRecords) {
    test::TempDir dir;
    // 20 bytes hold the 17-byte header, the record type and two of the four object id bytes.
    files::writeAtomic(dir / "cut.sav", encodeSaveFile("{}").substr(0, 20));
    // The save file itself is well formed here; its text has a comma with no key after it, so the
    // archive reader refuses it after decoding has succeeded.
    files::writeAtomic(dir / "text.sav", encodeSaveFile("{\"a\":\"1\",}"));
    for (auto [file, message] :
         std::vector<std::pair<std::string, std::string>>{{"cut.sav", "save file: cut short"},
                                                          {"text.sav", "没有\" ,json=  }"},
                                                          {"missing.sav", "no such file"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(showSaveFile(dir / file, out, err), 1);
        // Nothing may reach the output stream before the whole file has been accepted.
        EXPECT_TRUE(out.str().empty());
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace cg
