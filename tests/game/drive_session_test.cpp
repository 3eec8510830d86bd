/*
 * Feeds one driver session a series of broken, mistyped and out-of-range requests and checks that
 * each gets its exact error. The same session then has to run a valid request, report its state
 * and accept quit, which shows that a refusal neither ends the session nor advances the game. No
 * battle is entered, so the put and move cases also show that arguments are checked before a
 * battle is looked for.
 */
#include "game/drive_session.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

using nlohmann::json;

TEST(DriveSessionTest, RefusesJunkAndGoesOn) {
    TempDir data;
    TempDir content;
    // The smallest content a process starts with: it refuses content that has no CommonConstants
    // template.
    writeFile(content / "Prefabs/CommonConstants.json", R"({"components": [{"class": "CommonConstants"}]})");
    GameOptions options;
    options.contentDirectories = {content.path()};
    options.dataDirectory = data.path();
    options.seed = 1;
    GameProcess process(options);
    DriveSession session(process);
    // A request holding 100,000 nested lists.
    std::string deepRequest =
        R"({"cmd":"frames","n":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    struct Case {
        const char* line;
        bool ok;
        const char* error;
    };
    // Several numbers would look valid if cut to 32 bits: 4294967298 is 2^32 + 2 and would become
    // 2 frames, and 4294967296 would become row 0. The cases hold bare pointers, so deepRequest
    // has to stay alive through the loop.
    for (Case c :
         {Case{"not json", false, "malformed JSON"}, Case{"[1,2]", false, "a request is a JSON object"},
          Case{R"({"cmd":7})", false, "a request needs \"cmd\" (a text)"},
          Case{R"({"cmd":"fly"})", false, "unknown command: fly"},
          Case{R"({"cmd":"frames","n":"x"})", false, "\"n\" must be an integer"},
          // Numbers beyond their range: the parser keeps 2^64-1 unsigned (not -1), 1e400 overflows a
          // double, and lists nested too deep are refused before anything walks them.
          Case{R"({"cmd":"put","x":18446744073709551615,"y":0})", false,
               "\"x\" must be between -1000000 and 1000000"},
          Case{R"({"cmd":"put","x":9223372036854775808,"y":0})", false,
               "\"x\" must be between -1000000 and 1000000"},
          Case{R"({"cmd":"put","x":-9223372036854775809,"y":0})", false, "\"x\" must be an integer"},
          Case{R"({"cmd":"frames","n":4294967298})", false, "\"n\" must be between 0 and 1000000"},
          Case{R"({"cmd":"move","from":[18446744073709551615,0],"to":[0,0]})", false,
               "\"from\" must be a cell [x, y] of two integers"},
          Case{R"({"cmd":"move","from":[0,0],"to":[0,4294967296]})", false,
               "\"to\" must be a cell [x, y] of two integers"},
          Case{R"({"cmd":"pointer","events":[{"type":"press","x":1e400,"y":0}]})", false, "malformed JSON"},
          Case{R"({"cmd":"pointer","events":[{"type":"press","x":1e300,"y":0}]})", false,
               "events[0].x must be a number"},
          Case{deepRequest.c_str(), false, "malformed JSON"}, Case{R"({"cmd":"frames","n":2})", true, ""}}) {
        json answer = json::parse(session.handleLine(c.line));
        EXPECT_EQ(answer["ok"], c.ok) << c.line;
        EXPECT_TRUE(answer["hints"].is_array());
        if (!c.ok) {
            EXPECT_EQ(answer["error"], c.error) << c.line;
        }
    }
    json state = json::parse(session.handleLine(R"({"cmd":"state"})"));
    EXPECT_EQ(state["state"]["frame"], 2);  // refused requests ran no frame
    EXPECT_FALSE(session.quitRequested());
    // Quitting only raises a flag on the session; the caller has to ask for it.
    session.handleLine(R"({"cmd":"quit"})");
    EXPECT_TRUE(session.quitRequested());
}

}  // namespace
}  // namespace cg::test
