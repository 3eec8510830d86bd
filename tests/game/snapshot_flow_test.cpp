// Leaving, continuing and restarting a battle through the driver, as a player would: the pause
// panel's buttons, the menu's continue, the snapshot files they leave.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/battle_field_controller.h"
#include "battle/battle_hooks.h"
#include "battle/scene_controller.h"
#include "battle/turns/turn_hooks.h"
#include "game/drive_session.h"
#include "game_fixture.h"
#include "battle/not_floor.h"
#include "battle/not_floor_location.h"
#include "battle/run_state.h"
#include "core/resource_loader.h"
#include "modes/game_archive_manager.h"
#include "modes/interlude.h"
#include "persistence/game_archive_files.h"
#include "persistence/persistent_game_data.h"
#include "persistence/save_file.h"
#include "platform/files.h"

namespace cg::test {
namespace {

using nlohmann::json;

// Plays battles through the JSON lines of DriveSession and checks what leaving, continuing,
// restarting, winning and losing do to the reported state and to the snapshot files. Each test
// builds its temporary directory, game process and session in that order, as each is built on the
// one before. Where a test needs something the script lines do not offer, it reaches into the
// running game through singletons such as SceneController, GameArchiveManager and RunState. Long
// comparisons play one fixed script in separate processes and pass the answers through
// comparable(), which removes the fields that are expected to differ.
const char* const kMaps[] = {"RogueMap_Theme1_Chapter1_Stage1", "RogueMap_Theme1_Chapter1_Stage2",
                             "RogueMap_Theme1_Chapter1_Stage3", "RogueMap_Test"};

// The name is pasted into the JSON text as it stands, so it must not need escaping.
std::string enterLine(const std::string& map) {
    return R"({"cmd":"battle","map":")" + map + R"(","stage":"Stage_Rogue"})";
}

// One turn of a fixed script: a card put in every column of the bottom row, then the next turn.
std::vector<std::string> turnLines(int columns) {
    // Gives columns + 2 lines: for 2 columns, a put at x 0, a put at x 1, next_turn and state.
    // Callers send them without requiring success, so a put that is refused does not fail the
    // test.
    std::vector<std::string> lines;
    for (int x = 0; x < columns; ++x) lines.push_back(R"({"cmd":"put","x":)" + std::to_string(x) + R"(,"y":0})");
    lines.push_back(R"({"cmd":"next_turn"})");
    // Asked last so that the answers of a turn include the whole state after it, which is what the
    // comparison of two runs rests on.
    lines.push_back(R"({"cmd":"state"})");
    return lines;
}

// The answer without what leaving and coming back changes by design: the clock, the transition,
// the reload mark, the files and the version the menu records.
json comparable(const std::string& answer) {
    json a = json::parse(answer);
    if (a.contains("state")) {
        // Erasing a key that is not there does nothing, so states with and without these fields go
        // through the same way.
        for (const char* key : {"frame", "time", "transition", "reloaded", "saves"}) a["state"].erase(key);
        if (a["state"].contains("profile")) a["state"]["profile"].erase("ArchiveVersionLog");
    }
    return a;
}

class SnapshotFlowTest : public ::testing::Test {
  protected:
    // For lines whose refusal is the expected answer; ok() is for those that must succeed.
    json send(DriveSession& session, const std::string& line) { return json::parse(session.handleLine(line)); }
    json ok(DriveSession& session, const std::string& line) {
        json answer = send(session, line);
        // A non-fatal check: the answer is returned even after a refusal, so the caller goes on.
        // The message is cut to 400 characters because a state answer can be long.
        EXPECT_EQ(answer["ok"], true) << line << " -> " << answer.dump().substr(0, 400);
        return answer;
    }
    json state(DriveSession& session) { return ok(session, R"({"cmd":"state"})")["state"]; }
    // The order matters: Escape opens the pause panel, and the Leave button is pressed on it.
    void leave(DriveSession& session) {
        ok(session, R"({"cmd":"key","key":"Escape"})");
        ok(session, R"({"cmd":"button","name":"Leave"})");
    }
};

TEST_F(SnapshotFlowTest, TheGameSetsEveryHookTheBattleCalls) {
    TempDir data;
    GameProcess process(shippedOptions(data));
    // Comparing with an empty list, rather than testing a flag, prints the names of the unset
    // hooks when this fails.
    EXPECT_EQ(BattleHooks::unset(), std::vector<std::string>{});
    EXPECT_EQ(TurnHooks::unset(), std::vector<std::string>{});
}

TEST_F(SnapshotFlowTest, ABattleWithAnUnsetHookRefusesToStart) {
    TempDir data;
    GameProcess process(shippedOptions(data));
    DriveSession session(process);
    // Cleared after the process is built, because building it is what sets the hooks.
    BattleHooks::gotoGuide = nullptr;
    json answer = send(session, enterLine(kMaps[0]));
    EXPECT_EQ(answer["ok"], false);
    EXPECT_NE(answer["error"].get<std::string>().find("BattleHooks::gotoGuide"), std::string::npos);
}

// On every shipped map: played a few turns, left and continued, the battle shows the same state
// and plays on exactly as the same script without leaving.
TEST_F(SnapshotFlowTest, AContinuedBattlePlaysOnAsIfItHadNeverBeenLeft) {
    for (const char* map : kMaps) {
        SCOPED_TRACE(map);
        std::vector<std::string> before, after;
        // Replaced by the probe's answer below; the scripts need the map's real column count
        // before either run can start.
        int columns = 6;
        {
            // The probe lives in its own scope so that its process has ended before the next one
            // is built. It only enters the map and reads the number of columns.
            TempDir probeData;
            GameProcess probe(shippedOptions(probeData, 11));
            DriveSession session(probe);
            ok(session, enterLine(map));
            columns = state(session)["columns"];
        }
        // Three turns before leaving and ten after: with 6 columns a turn is 8 lines, so 24 lines
        // and then 80.
        for (int turn = 0; turn < 3; ++turn)
            for (const std::string& line : turnLines(columns)) before.push_back(line);
        for (int turn = 0; turn < 10; ++turn)
            for (const std::string& line : turnLines(columns)) after.push_back(line);

        // The same script without leaving (one game process at a time).
        std::vector<json> stayedAnswers;
        {
            TempDir stayedData;
            GameProcess stayed(shippedOptions(stayedData, 11));
            DriveSession staying(stayed);
            staying.handleLine(enterLine(map));
            for (const std::string& line : before) staying.handleLine(line);
            // Only the answers after the leaving point are kept; those of the first part are
            // played for their effect on the battle.
            for (const std::string& line : after) stayedAnswers.push_back(comparable(staying.handleLine(line)));
        }

        TempDir leftData;
        // Gets the same 11 as the run that stayed, so that both start alike and a later difference
        // comes from leaving and continuing.
        GameProcess left(shippedOptions(leftData, 11));
        DriveSession leaving(left);
        leaving.handleLine(enterLine(map));
        for (const std::string& line : before) leaving.handleLine(line);
        json atLeave = state(leaving);
        if (atLeave["phase"] != "Continue") continue;  // over already: nothing to leave
        // Read from the map's prefab, which can be asked without the battle; it decides whether a
        // battlefield file is expected in the menu.
        const bool savable = !ResourceLoader::getPrefabNoWarning(map)->component<SceneController>()->isCannotSave;
        leave(leaving);
        json menu = state(leaving);
        EXPECT_EQ(menu["scene"], "Start");
        EXPECT_EQ(menu["saves"]["battlefield"], savable);
        if (!savable) continue;  // a stage that may not be saved leaves nothing to continue
        ok(leaving, R"({"cmd":"continue"})");
        json back = state(leaving);
        EXPECT_EQ(back["reloaded"], true);
        EXPECT_EQ(back["resistors"], json::array());
        // comparable() takes the text of a whole answer and strips fields below "state", so the
        // bare states are wrapped as answers first.
        EXPECT_EQ(comparable(json({{"ok", true}, {"state", back}}).dump()),
                  comparable(json({{"ok", true}, {"state", atLeave}}).dump()));
        // A fatal check, because once one answer differs the following ones would mostly repeat
        // the same difference.
        for (std::size_t i = 0; i < after.size(); ++i)
            ASSERT_EQ(comparable(leaving.handleLine(after[i])), stayedAnswers[i]) << "line " << i << ": " << after[i];
    }
}

TEST_F(SnapshotFlowTest, RestartGivesTheFirstTurnAgain) {
    TempDir data;
    GameProcess process(shippedOptions(data));
    DriveSession session(process);
    ok(session, enterLine(kMaps[0]));
    json first = state(session);
    EXPECT_EQ(first["saves"]["firstTurn"], true);
    // The script is played twice so that the turn count reaches at least 2 and a restart has
    // something to undo.
    for (const std::string& line : turnLines(first["columns"])) session.handleLine(line);
    for (const std::string& line : turnLines(first["columns"])) session.handleLine(line);
    ASSERT_GE(state(session)["turn"], 2);
    ok(session, R"({"cmd":"key","key":"Escape"})");
    ok(session, R"({"cmd":"button","name":"Restart"})");
    json again = state(session);
    EXPECT_EQ(again["reloaded"], true);
    // Compares chosen parts of the state rather than all of it, since fields such as "reloaded" do
    // change with a restart.
    for (const char* key : {"turn", "grid", "hand", "willDraw", "discarded", "deck", "putEnergy", "health", "wave"})
        EXPECT_EQ(again[key], first[key]) << key;
    // The restarted battle goes on.
    ok(session, R"({"cmd":"next_turn"})");
    // The count begins again: one next_turn after the restart gives turn 1, not one more than the
    // turn that was abandoned.
    EXPECT_EQ(state(session)["turn"], 1);
}

// A file that cannot be continued ends in the menu with the hint, and no file is left.
TEST_F(SnapshotFlowTest, ADamagedForeignOrUnknownSnapshotEndsInTheMenuWithTheHint) {
    const std::vector<std::pair<const char*, std::string>> cases{
        {"damaged", "not a save file"},
        {"foreign", encodeSaveFile(R"({"a":"1"})")},
        {"unknown template", ""},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        TempDir data;
        GameProcess process(shippedOptions(data));
        DriveSession session(process);
        ok(session, enterLine(kMaps[0]));
        const auto file = GameArchiveFiles::BATTLEFIELD_FILE();
        if (bytes.empty()) {
            // A real snapshot whose piece names a template the content lacks.
            leave(session);
            // The file is stored encoded, so the text is decoded, edited and encoded again; the
            // result is a well-formed save whose only oddity is the piece's name.
            std::string text = decodeSaveFile(*files::read(file));
            std::size_t at = text.find(R"("NotFloors":[{)");
            ASSERT_NE(at, std::string::npos);
            // Searching from the start of the piece list finds the first piece's own name and not
            // a "PrefabName" that stands earlier in the snapshot.
            at = text.find(R"("PrefabName":")", at);
            ASSERT_NE(at, std::string::npos);
            // 14 is the length of the searched text "PrefabName":" with its three quotes and
            // colon, so the insertion lands at the start of the value: Slime would become
            // Missing_Slime.
            text.insert(at + 14, "Missing_");
            files::writeAtomic(file, encodeSaveFile(text));
        } else {
            // This branch does not leave the battle first, so it makes sure of the directory
            // itself.
            files::createDirectory(file.parent_path());
            files::writeAtomic(file, bytes);
        }
        // Goes to the menu first, so that continue is asked from there and reads the file prepared
        // above.
        ok(session, R"({"cmd":"start"})");
        json answer = ok(session, R"({"cmd":"continue"})");
        json s = state(session);
        EXPECT_EQ(s["scene"], "Start");
        EXPECT_EQ(s["saves"]["battlefield"], false);
        EXPECT_EQ(answer["hints"], json::array({"因未知原因,存档无法读取"})) << answer.dump();
    }
}

// The snapshot names its own map: a profile that names another map does not change what is
// restored; the restore is used once, and the battles after it start new.
TEST_F(SnapshotFlowTest, TheSnapshotRestoresItsOwnMapOnce) {
    TempDir data;
    GameProcess process(shippedOptions(data));
    DriveSession session(process);
    ok(session, enterLine(kMaps[1]));
    leave(session);
    // The profile now names the first map while the snapshot was taken on the second, so the map
    // that comes back shows which of the two was followed.
    PersistentGameData::setLatestAchiveMapName(kMaps[0]);
    ok(session, R"({"cmd":"continue"})");
    ASSERT_NE(SceneController::SC(), nullptr);
    EXPECT_EQ(SceneController::SC()->PrefabName(), kMaps[1]);
    // The pending path is used up by the restore; if it stayed set, the next battle entered would
    // be taken for a reload too.
    EXPECT_FALSE(BattleFieldController::ReloadFilePath.has_value());
    ok(session, enterLine(kMaps[0]));
    EXPECT_EQ(state(session)["reloaded"], false);
}

TEST_F(SnapshotFlowTest, ARestoreAddsNothingTheSnapshotHolds) {
    TempDir data;
    GameProcess process(shippedOptions(data));
    DriveSession session(process);
    ok(session, enterLine(kMaps[0]));
    for (const std::string& line : turnLines(state(session)["columns"])) session.handleLine(line);
    // Taken after a played turn and just before leaving. Pieces put back by the restore must not
    // raise the count again as if they were newly created.
    const int created = SceneController::SC()->CreatedNotFloorCount();
    leave(session);
    ok(session, R"({"cmd":"continue"})");
    EXPECT_EQ(SceneController::SC()->CreatedNotFloorCount(), created);
}

// The run's limited draws and queued pieces leave and come back with the battle, whatever the
// process's run held in between.
TEST_F(SnapshotFlowTest, TheRunsDrawsAndQueueComeBackWithTheBattle) {
    TempDir data;
    GameProcess process(shippedOptions(data));
    DriveSession session(process);
    ok(session, enterLine(kMaps[0]));
    RunState::current().limitedDraws.setLeft("SomeList", 2, 1);
    RunState::current().nextReadyNFEENames = {"Slime", "Rock"};
    for (const std::string& line : turnLines(state(session)["columns"])) session.handleLine(line);
    // Collected after the turn has been played, because this is the run's state at the moment of
    // leaving and not the values set above.
    const Archive saved = RunState::current().collect();
    leave(session);
    // Starts the run anew within the same process, so that what is compared below has to come from
    // the snapshot and not from what memory still held.
    RunState::current().start();
    ok(session, R"({"cmd":"continue"})");
    EXPECT_EQ(state(session)["reloaded"], true);
    EXPECT_EQ(RunState::current().collect().toJson(), saved.toJson());
    // Asked with 5, it must still answer 1, the number set before leaving.
    EXPECT_EQ(RunState::current().limitedDraws.left("SomeList", 2, 5), 1);
}

TEST_F(SnapshotFlowTest, LeavingBeforeTheFirstTurnEndedWritesTheFirstTurn) {
    TempDir data;
    GameProcess process(shippedOptions(data));
    DriveSession session(process);
    ok(session, enterLine(kMaps[0]));
    leave(session);
    // Compares the two files byte for byte: as no turn was ended, the battlefield file must equal
    // the one of the first turn.
    EXPECT_EQ(files::read(GameArchiveFiles::BATTLEFIELD_FILE()),
              files::read(GameArchiveFiles::BATTLEFIELD_FIRSTTURN_FILE()));
}

TEST_F(SnapshotFlowTest, TheMenuStartsANewRunAndCountsAFail) {
    TempDir data;
    GameProcess process(shippedOptions(data));
    DriveSession session(process);
    ok(session, R"({"cmd":"start"})");
    json menu = state(session);
    EXPECT_EQ(menu["scene"], "Start");
    EXPECT_EQ(menu["profile"]["ArchiveVersionLog"], "1");
    // No battle has been left yet, so there is nothing to continue and a refusal is expected,
    // hence send and not ok.
    EXPECT_EQ(send(session, R"({"cmd":"continue"})")["ok"], false);
    ok(session, R"({"cmd":"button","name":"NewRun"})");
    json battle = state(session);
    EXPECT_EQ(battle["scene"], "Main");
    EXPECT_EQ(battle["turn"], 0);
    EXPECT_EQ(battle["reloaded"], false);
    // Given up turn after turn, the battle is lost: counted, and leaving writes nothing.
    for (int i = 0; i < 60 && state(session)["phase"] == "Continue"; ++i) ok(session, R"({"cmd":"next_turn"})");
    json end = state(session);
    ASSERT_EQ(end["phase"], "Fail");
    EXPECT_EQ(end["profile"]["FailTimes"], 1);
    // Collects and saves by direct calls, so that the check is on the saving itself: a lost battle
    // must leave no file even when asked for one.
    GameArchiveManager::Singleton()->collectBattlefieldData();
    BattleFieldController::BC()->SaveAndGoToMainMenu();
    session.handleLine(R"({"cmd":"idle"})");
    EXPECT_EQ(state(session)["saves"]["battlefield"], false);
}

TEST_F(SnapshotFlowTest, AWinDeletesTheBattlefieldFileAndLeavingThenWritesNone) {
    TempDir data;
    GameProcess process(shippedOptions(data));
    DriveSession session(process);
    ok(session, enterLine(kMaps[0]));
    // Leaving and continuing first puts a battlefield file on disk, and continuing keeps it;
    // otherwise there would be nothing for the win to delete.
    leave(session);
    ok(session, R"({"cmd":"continue"})");
    ASSERT_EQ(state(session)["saves"]["battlefield"], true);
    SceneController::SC()->YouWin();
    ok(session, R"({"cmd":"idle"})");
    json won = state(session);
    EXPECT_EQ(won["phase"], "Win");
    EXPECT_EQ(won["saves"]["battlefield"], false);
    EXPECT_EQ(won["profile"]["WinTimes"], 1);
    // The file was already gone at the win, so this shows that leaving a won battle does not write
    // it again.
    BattleFieldController::BC()->SaveAndGoToMainMenu();
    ok(session, R"({"cmd":"idle"})");
    json menu = state(session);
    EXPECT_EQ(menu["scene"], "Start");
    EXPECT_EQ(menu["saves"]["battlefield"], false);
}

// A piece under the pieces' container that the grid does not hold (one passing through a cell
// another holds) is left out of the snapshot, so that the restore does not meet an occupied cell.
TEST_F(SnapshotFlowTest, APieceTheGridDoesNotHoldIsLeftOutOfTheSnapshot) {
    TempDir data;
    GameProcess process(shippedOptions(data));
    DriveSession session(process);
    ok(session, enterLine(kMaps[0]));
    SceneController& sc = *SceneController::SC();
    NotFloor* onCell = sc.getNotFloor(0, 0);
    ASSERT_NE(onCell, nullptr);
    // A second piece from the same prefab as the cell's occupant, created directly under the
    // container, so the grid is not told about it.
    GameObject& passing =
        ResourceLoader::getPrefabNoWarning(onCell->PrefabName())->instantiate(*sc.NotFloorsParentTrans());
    NotFloor& stray = *passing.getBehaviour<NotFloor>();
    // The stray gets a battlefield location and the occupant's coordinates, so it looks like a
    // piece in play; what sets it apart is that the grid holds the other one.
    stray.setLocation(std::make_unique<NotFloorInBattleField>());
    stray.gridPosition = {0, 0};
    GameArchiveManager::Singleton()->collectBattlefieldData();
    const Archive& saved = *GameArchiveManager::Singleton()->ArchiveWillSave();
    // The grid's own count is the measure: the snapshot must list that many pieces, and the
    // restored battle must show the same number.
    const std::size_t held = state(session)["grid"].size();
    EXPECT_EQ(saved.get<std::vector<Archive>>("NotFloors")->size(), held);
    leave(session);
    ok(session, R"({"cmd":"continue"})");
    json back = state(session);
    EXPECT_EQ(back["scene"], "Main");
    EXPECT_EQ(back["grid"].size(), held);
}

TEST_F(SnapshotFlowTest, ATransitionDropsRequestsWhileItRunsUnlessForced) {
    TempDir data;
    GameProcess process(shippedOptions(data));
    DriveSession session(process);
    Interlude::createInterludeAndLoadSceneOrMap("Main", true, false);
    Interlude* first = Interlude::Single();
    ASSERT_NE(first, nullptr);
    Interlude::createInterludeAndLoadSceneOrMap("Start", true, false);
    // The same object with the same target shows that the second request was dropped, neither
    // replacing the running transition nor changing where it goes.
    EXPECT_EQ(Interlude::Single(), first);
    EXPECT_EQ(first->ToSceneOrMap, "Main");
    Interlude::createInterludeAndLoadSceneOrMap("Start", true, true, "到了");
    // Fetched again rather than read through first, since a forced request may put another
    // transition in its place.
    ASSERT_NE(Interlude::Single(), nullptr);
    EXPECT_EQ(Interlude::Single()->ToSceneOrMap, "Start");
    json answer = ok(session, R"({"cmd":"idle"})");
    // The text given with the forced request comes out in the answer of the line that lets the
    // transition finish.
    EXPECT_EQ(answer["hints"], json::array({"到了"}));
    json s = state(session);
    EXPECT_EQ(s["scene"], "Start");
    EXPECT_EQ(s["transition"], false);
}

}  // namespace
}  // namespace cg::test
