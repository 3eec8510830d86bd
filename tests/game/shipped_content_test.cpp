// The shipped content as a player meets it: every piece is named and introduced in words that
// explain themselves, every keyword is used, and every map builds its whole battle display.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <functional>
#include <fstream>
#include <set>
#include <string>

#include "abilities/ability/ability.h"
#include "abilities/ability/effection.h"
#include "abilities/conditions/condition.h"
#include "abilities/event_conditions/event_condition.h"
#include "abilities/event_goal_conditions/event_goal_condition.h"
#include "abilities/filters/filter.h"
#include "abilities/goals/goal_getter.h"
#include "abilities/listeners/authored_events_executor.h"
#include "abilities/listeners/my_decider.h"
#include "abilities/listeners/my_listener.h"
#include "abilities/listeners/on_game_end.h"
#include "abilities/listeners/value_setter.h"
#include "abilities/values/get_value_strategy.h"
#include "abilities/values/level_up_strategy.h"
#include "abilities/values/object_estimater.h"
#include "battle/display/main_scene_ui.h"
#include "battle/floor.h"
#include "battle/scene_controller.h"
#include "game/tui_board.h"
#include "support/test_files.h"
#include "battle/not_floor.h"
#include "battle/piece_catalogue.h"
#include "core/introduction_part.h"
#include "core/registry/key_word.h"
#include "core/resource_loader.h"
#include "game/battle_entry.h"
#include "game/drive_session.h"
#include "game/game_process.h"
#include "game_fixture.h"
#include "platform/camera.h"
#include "platform/sprite_renderer.h"
#include "platform/content_template.h"
#include "support/temp_dir.h"

namespace cg::test {
namespace {

// Checks the shipped content at three levels: piece templates and keywords as the process has
// loaded them, JSON files read straight from disk, and battles entered on the shipped maps. The
// fixture gives each of its tests a fresh game process over a temporary data directory; the glyph
// test needs none and reads the source tree. Battle tests enter a map and then read the scene
// through its singletons, ticking the engine once before they measure titles or positions. Members
// named by strings are looked up through the reflected ClassInfo, so a wrong name fails the test
// by name.
class ShippedContentTest : public ::testing::Test {
  protected:
    // The catalogue is reached through static calls and so is not tied to one process; it is reset
    // here and in the destructor so that no test starts with templates of another test's process.
    ShippedContentTest() : process(shippedOptions(data)) { PieceCatalogue::reset(); }
    ~ShippedContentTest() override { PieceCatalogue::reset(); }

    // Declared before process because members are built in this order: shippedOptions(data) needs
    // the directory to exist already. Destruction runs the other way, so the process ends before
    // its directory object does.
    TempDir data;
    GameProcess process;
};

TEST_F(ShippedContentTest, EveryPieceIsNamedAndIntroducedWithKeywordsAndLiveVariables) {
    // Variables are resolved against NotFloor's own reflected members, since the piece is read
    // here as a NotFloor whatever else its template carries.
    const ClassInfo& pieceClass = NotFloor::staticClass();
    for (const Template* t : PieceCatalogue::AllNotFloorsCopy()) {
        SCOPED_TRACE(t->name());
        const NotFloor* piece = t->component<NotFloor>();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->prefabName, t->name());
        EXPECT_FALSE(piece->nameInGame.empty());
        ASSERT_FALSE(piece->introductionParts.empty());
        // The skip comes after the name and introduction checks, so Air must still have both; it
        // is excused from the keyword and from the variable checks.
        if (t->name() == "Air") continue;  // the empty cell explains itself
        bool hasKeyWord = false;
        for (const IntroductionPart& part : piece->introductionParts) {
            hasKeyWord = hasKeyWord || part.IsKeyWord();
            // For a variable part, content is the name of a member and not words to show, so it
            // has to be found as either a field or a property. Other parts are done once their
            // keyword flag is counted.
            if (!part.isVariable) continue;
            // A misspelt variable would show nothing, silently.
            EXPECT_TRUE(pieceClass.findField(part.content) || pieceClass.findProperty(part.content))
                << part.content;
            // Finding the member is not enough: its value, read from the template's own component,
            // must also give some text.
            EXPECT_FALSE(part.getReal(false, piece).empty()) << part.content;
        }
        // One keyword among all the parts is enough, since the flag is or-ed over the loop.
        EXPECT_TRUE(hasKeyWord);
    }
}

// A piece is drawn as one character on its tile: no two kinds share one, or a player cannot
// tell them apart on the board.
TEST(ShippedGlyphTest, NoTwoKindsOfPieceShareAGlyph) {
    // Maps each glyph to the first kind seen with it; later files are compared with that entry.
    std::map<std::string, std::string> kindOfGlyph;
    // Searches depth first: an object's own components come before its children, and the first
    // UiText exactly two columns wide wins. It is a std::function because the lambda calls itself
    // by name through the reference capture.
    std::function<std::string(const nlohmann::json&)> glyphOf = [&](const nlohmann::json& o) -> std::string {
        for (const nlohmann::json& c : o.value("components", nlohmann::json::array()))
            if (c.value("class", "") == "UiText" && displayWidth(c.value("text", "")) == 2) return c["text"];
        for (const nlohmann::json& child : o.value("children", nlohmann::json::array()))
            if (std::string g = glyphOf(child); !g.empty()) return g;
        return "";
    };
    int pieces = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             sourceDir() / "content/Prefabs/Entities/GridObject/NotFloors")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::string glyph = glyphOf(nlohmann::json::parse(in));
        // A file without a two-column text has no glyph to compare, and it is not counted as a
        // piece either.
        if (glyph.empty()) continue;
        // Level variants (Knight_Lv2) are the same kind.
        std::string kind = entry.path().stem().string();
        // Without "_Lv" find gives npos and substr keeps the whole name. "Knight_Lv2" is cut at
        // position 6 and becomes "Knight".
        kind = kind.substr(0, kind.find("_Lv"));
        // emplace leaves an existing entry alone, so when fresh is false, it points to the earlier
        // kind. Knight followed by Knight_Lv2 passes; a different kind with the same glyph fails
        // and both are named.
        auto [it, fresh] = kindOfGlyph.emplace(glyph, kind);
        EXPECT_TRUE(fresh || it->second == kind) << glyph << ": " << it->second << " and " << kind;
        ++pieces;
    }
    // Keeps the test from passing on nothing: if glyphs were no longer recognised, the loop would
    // compare nothing and stay silent.
    EXPECT_GT(pieces, 10);
}

// Gathers the content of every non-variable part, plain text included, and then looks up each
// registered keyword. The match is on the whole part, so a keyword that merely occurs inside a
// longer sentence does not count as used.
TEST_F(ShippedContentTest, EveryKeywordIsUsedBySomeIntroduction) {
    std::set<std::string> used;
    for (const Template* t : PieceCatalogue::AllNotFloorsCopy())
        for (const IntroductionPart& part : t->component<NotFloor>()->introductionParts)
            if (!part.isVariable) used.insert(part.content);
    for (const auto& [word, keyWord] : ResourceLoader::KeyWords()) {
        EXPECT_TRUE(used.contains(word)) << word;
        EXPECT_FALSE(keyWord->introduction.empty()) << word;
    }
}

TEST_F(ShippedContentTest, EveryMapBuildsTheWholeBattleDisplay) {
    for (const char* map : {"RogueMap_Theme1_Chapter1_Stage1", "RogueMap_Theme1_Chapter1_Stage2",
                            "RogueMap_Theme1_Chapter1_Stage3", "RogueMap_Test"}) {
        SCOPED_TRACE(map);
        // The maps are entered one after another in the same process, so the display is fetched
        // again after each entry rather than kept from the map before.
        enterBattle(process.engine(), {map, "Stage_Rogue", std::nullopt});
        MainSceneUI* ui = MainSceneUI::Single();
        ASSERT_NE(ui, nullptr);
        const ClassInfo& uiClass = MainSceneUI::staticClass();
        for (const char* member : {"playerHealthsPanelSingle",
                                   "putEnergyText",
                                   "nextTurnButton_CopperCoinText",
                                   "moveEnergyText",
                                   "maxPutEnergyGoUpHinter",
                                   "maxPutEnergyGoUpHinterText",
                                   "changePutEnergyForetell",
                                   "changePutEnergyForetellText",
                                   "copperCoinText",
                                   "wavePanel",
                                   "waveChangeHinter",
                                   "flotagesTrans",
                                   "playerHinterPanelTrans",
                                   "stageTitleText",
                                   "winWindow",
                                   "failWindow",
                                   "stopPanel",
                                   "energyPanel",
                                   "deckPanelSingle",
                                   "stageDeckPanelSingle",
                                   "deckButtonTrans",
                                   "rewardPanelSingle",
                                   "selectCardPanelSingle",
                                   "relicPanelSingle",
                                   "handbookPanelSingle",
                                   "panelCloserIns",
                                   "gameIntroductions"}) {
            // An unknown field name ends the test, because there is nothing to read from it. A
            // known field that holds no object only records a failure, so one run lists every
            // unset member of the map.
            const FieldInfo* field = uiClass.findField(member);
            ASSERT_NE(field, nullptr) << member;
            EXPECT_NE(field->get(*ui).toObject(), nullptr) << member;
        }
        EXPECT_NE(ui->CurrentWaveCountText(), nullptr);
        EXPECT_NE(ui->AllWaveCountText(), nullptr);
        // The title is the map's own name.
        process.engine().tick();
        ASSERT_NE(SceneController::SC(), nullptr);
        // Without this check the comparison below could pass on two empty strings.
        EXPECT_FALSE(SceneController::SC()->nameInGame.empty());
        EXPECT_EQ(ui->StageTitleText()->text, SceneController::SC()->nameInGame);
    }
}

// The stage's camera is authored once; a small map must still sit in the middle of the view, not
// where the largest map's corner would be.
TEST_F(ShippedContentTest, EveryMapsBoardSitsInTheMiddleOfTheView) {
    // Holds the title's screen position on the first map. That map is compared with itself, and
    // the second map is the one that can fail.
    std::optional<Vec2> firstTitle;
    for (const char* map : {"RogueMap_Theme1_Chapter1_Stage1", "RogueMap_Test"}) {
        SCOPED_TRACE(map);
        enterBattle(process.engine(), {map, "Stage_Rogue", std::nullopt});
        process.engine().tick();
        SceneController* sc = SceneController::SC();
        ASSERT_NE(sc, nullptr);
        Floor* first = sc->getFloor(0, 0);
        // Cell indices start at 0, so this is the corner opposite (0, 0) whatever the map's size.
        Floor* last = sc->getFloor(sc->xColumn - 1, sc->yRow - 1);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        // Built anew for each map from the camera's view after the tick, against a viewport of the
        // reference size, so the numbers do not depend on a real window.
        const ScreenMapping mapping(Camera::currentView(), Viewport{0, 0, kReferenceWidth, kReferenceHeight});
        const Vec3 a = first->gameObject().position();
        const Vec3 b = last->gameObject().position();
        // Positions are cell centres and a cell is one unit wide, so half a unit reaches the
        // board's outer edge: a floor at (0, 0) has its corner at (-0.5, -0.5).
        const Vec2 bottomLeft = mapping.worldToScreen({a.x - 0.5f, a.y - 0.5f});
        const Vec2 topRight = mapping.worldToScreen({b.x + 0.5f, b.y + 0.5f});
        EXPECT_NEAR((bottomLeft.x + topRight.x) / 2, kReferenceWidth / 2, 1);
        const float middle = (bottomLeft.y + topRight.y) / 2;
        // The vertical middle may be off by a twentieth of the height, while the horizontal one
        // above must agree within one pixel.
        EXPECT_NEAR(middle, kReferenceHeight / 2, kReferenceHeight / 20);
        EXPECT_GT(bottomLeft.x, 0);
        EXPECT_LT(topRight.x, kReferenceWidth);
        // The header stays where it is on the screen whatever the board's size.
        MainSceneUI* ui = MainSceneUI::Single();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->StageTitleText(), nullptr);
        const Vec3 title = ui->StageTitleText()->gameObject().position();
        const Vec2 titleOnScreen = mapping.worldToScreen({title.x, title.y});
        if (!firstTitle) firstTitle = titleOnScreen;
        EXPECT_NEAR(titleOnScreen.x, firstTitle->x, 0.01);
        EXPECT_NEAR(titleOnScreen.y, firstTitle->y, 0.01);
    }
}

// The start tip's line, each character a full em wide as the CJK font draws it, fits inside its
// box with room on both sides.
TEST_F(ShippedContentTest, TheStartTipsLineFitsItsBox) {
    enterBattle(process.engine(), {"RogueMap_Theme1_Chapter1_Stage1", "Stage_Rogue", std::nullopt});
    process.engine().tick();
    MainSceneUI* ui = MainSceneUI::Single();
    ASSERT_NE(ui, nullptr);
    GameObject* tip = ui->gameObject().findChild("StartTip");
    ASSERT_NE(tip, nullptr);
    GameObject* box = tip->findChild("Box");
    GameObject* line = tip->findChild("Text");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(line, nullptr);
    const UiText* text = line->getBehaviour<UiText>();
    ASSERT_NE(text, nullptr);
    std::size_t characters = 0;
    // Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. In the
    // three bytes E4 B8 AD only E4 is counted, which makes one character.
    for (unsigned char byte : text->text) characters += (byte & 0xC0) != 0x80;
    const ScreenMapping mapping(Camera::currentView(), Viewport{0, 0, kReferenceWidth, kReferenceHeight});
    const float boxWidth = box->lossyScale().x * mapping.pixelsPerUnit();
    const float lineWidth = static_cast<float>(characters) * static_cast<float>(text->fontSize);
    // Leaves 12 pixels on each side: 20 characters of size 30 need 600 + 24 = 624 pixels of box.
    EXPECT_LE(lineWidth + 2 * 12, boxWidth) << characters << " characters of " << text->fontSize;
}

// An empty cell holds an "Air" piece, which keeps the floor under it from the pointer: the air
// itself must take the click that puts the column's card.
TEST_F(ShippedContentTest, AClickOnAnEmptyCellOfTheFirstStagePutsThatColumnsCard) {
    using nlohmann::json;
    DriveSession session(process);
    auto send = [&](const std::string& line) { return json::parse(session.handleLine(line)); };
    ASSERT_EQ(send(R"({"cmd":"battle","map":"RogueMap_Theme1_Chapter1_Stage1","stage":"Stage_Rogue"})")["ok"],
              true);
    json state = send(R"({"cmd":"state"})")["state"];
    int column = -1;
    for (const json& piece : state["grid"])
        if (piece["y"] == 0 && piece["name"] == "Air" && state["hand"][piece["x"].get<int>()].is_object()) {
            column = piece["x"];
            break;
        }
    ASSERT_GE(column, 0) << "no empty bottom cell under a hand card";
    // Copied before the put, because state is replaced afterwards and the slot is then null.
    const std::string card = state["hand"][column]["name"];
    send(R"({"cmd":"put","x":)" + std::to_string(column) + R"(,"y":0})");
    state = send(R"({"cmd":"state"})")["state"];
    // The slot is emptied in place, not removed, which keeps the other cards on their own columns.
    EXPECT_TRUE(state["hand"][column].is_null());
    bool placed = false;
    for (const json& piece : state["grid"])
        placed |= piece["x"] == column && piece["y"] == 0 && piece["name"] == card;
    EXPECT_TRUE(placed) << card;
}

// Every kind a designer can author is shown at work somewhere in the shipped content, so each
// has an example to copy and is exercised by every battle the content runs.
void collectClasses(const nlohmann::json& value, std::set<std::string>& out) {
    if (value.is_object()) {
        // Records the name and still descends into the object's values, since an authored object
        // can hold others. A "class" that is not a string is not recorded.
        if (auto it = value.find("class"); it != value.end() && it->is_string())
            out.insert(it->get<std::string>());
        for (const auto& item : value) collectClasses(item, out);
    } else if (value.is_array()) {
        for (const auto& item : value) collectClasses(item, out);
    }
}

TEST_F(ShippedContentTest, EveryAuthorableKindIsUsedByTheContent) {
    std::set<std::string> used;
    // Reads the files themselves, so a kind counts as used wherever its name stands under "class"
    // in a content directory.
    for (const auto& root : process.options().contentDirectories) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() == ".json") {
                std::ifstream in(entry.path());
                collectClasses(nlohmann::json::parse(in), used);
            }
        }
    }
    const ClassInfo* kinds[] = {&Ability::staticClass(),
                                &Effection::staticClass(),
                                &Condition::staticClass(),
                                &EventCondition::staticClass(),
                                &EventGoalCondition::staticClass(),
                                &Filter::staticClass(),
                                &GoalGetter::staticClass(),
                                &GetValueStrategy::staticClass(),
                                &ObjectEstimater::staticClass(),
                                &LevelUpStrategy::staticClass(),
                                &MyListener::staticClass(),
                                &AuthoredEventsExecutor::staticClass(),
                                &ValueSetter::staticClass(),
                                &MyDecider::staticClass(),
                                &OnGameEnd::staticClass()};
    for (const ClassInfo* info : process.classes().classes()) {
        // An abstract class cannot be instantiated, so content cannot be expected to name it.
        if (info->isAbstract()) continue;
        bool authorable = false;
        // A class is authorable when it is, or derives from, one of the listed bases. A new class
        // under them is therefore covered without editing this test; a new base has to be added to
        // the list.
        for (const ClassInfo* kind : kinds) authorable = authorable || info->isA(*kind);
        if (!authorable) continue;
        // Compares exact names, so using a derived class does not count as using its concrete
        // base.
        EXPECT_TRUE(used.contains(std::string(info->name()))) << info->name();
    }
}

}  // namespace
}  // namespace cg::test
