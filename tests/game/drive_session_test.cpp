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
    writeFile(content / "Prefabs/CommonConstants.json", R"({"components": [{"class": "CommonConstants"}]})");
    GameOptions options;
    options.contentDirectories = {content.path()};
    options.dataDirectory = data.path();
    options.seed = 1;
    GameProcess process(options);
    DriveSession session(process);
    struct Case {
        const char* line;
        bool ok;
        const char* error;
    };
    for (Case c :
         {Case{"not json", false, "malformed JSON"}, Case{"[1,2]", false, "a request is a JSON object"},
          Case{R"({"cmd":7})", false, "a request needs \"cmd\" (a text)"},
          Case{R"({"cmd":"fly"})", false, "unknown command: fly"},
          Case{R"({"cmd":"frames","n":"x"})", false, "\"n\" must be an integer"},
          Case{R"({"cmd":"frames","n":2})", true, ""}}) {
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
    session.handleLine(R"({"cmd":"quit"})");
    EXPECT_TRUE(session.quitRequested());
}

}  // namespace
}  // namespace cg::test
