// The battle log: its lines come from the battle's own announcements, one for each attack, each
// strike-back, each death and each health lost, and the driver hands them out once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/battle_field_controller.h"
#include "battle/display/main_scene_ui.h"
#include "battle/events/attack_event.h"
#include "battle/events/dead_event.h"
#include "battle/events/player_health_change_event.h"
#include "game/battle_log.h"
#include "game/drive_session.h"
#include "game_fixture.h"

namespace cg::test {
namespace {

using nlohmann::json;

// Counts lines, not occurrences: the comparison adds 1 or 0 per line, so a line holding the part
// twice counts once.
int countContaining(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

// A probe on the battle's notifier counts the announcements independently of the log, and the
// totals are then compared with the lines the driver handed out.
TEST(BattleLogTest, TheLogSaysWhatTheTurnEndsDid) {
    TempDir data;
    GameProcess process(shippedOptions(data, 11));
    DriveSession drive(process);
    auto send = [&](const std::string& line) { return json::parse(drive.handleLine(line)); };
    ASSERT_EQ(send(R"({"cmd":"battle","map":"RogueMap_Theme1_Chapter1_Stage1","stage":"Stage_Rogue"})")["ok"],
              true);

    // What the battle announced, counted beside the log.
    int attacks = 0, strikesBack = 0, deaths = 0, losses = 0;
    std::vector<std::string> expectedAttacks;
    // Only the address is used: it gives the probe, which has no owner, an identity of its own.
    static const char probeIdentity = 0;
    EventListener probe(nullptr, &probeIdentity, [&](EventData& e) {
        if (auto* a = dynamic_cast<AttackEvent*>(&e)) {
            ++attacks;
            // Adds 1 only when damage came back, as an attack without a strike-back must give no
            // such line.
            strikesBack += a->ReverseDamage > 0;
            // The text is built during the announcement, while both pieces can still be asked for
            // their names.
            expectedAttacks.push_back(BattleLog::nameOf(a->Attacker.get()) + " 攻击 " +
                                      BattleLog::nameOf(a->BeAttacker_Direct.get()) + "，造成 " +
                                      std::to_string(a->Damage) + " 点伤害");
        } else if (dynamic_cast<DeadEvent*>(&e)) {
            ++deaths;
        } else if (auto* h = dynamic_cast<PlayerHealthChangeEvent*>(&e)) {
            // Gains are left out, since the log is searched for "生命 -" alone.
            losses += h->Delta < 0;
        }
        // An empty task, so the probe does not hold up the turn.
        return Task{};
    });
    CoroutineNotifier& notifier = BattleFieldController::BC()->GlobalGameEventsNotifier();
    for (EventEnums key : {EventEnums::OnAttack, EventEnums::OnDead, EventEnums::DC_PlayerHealth})
        notifier.addListener(key, BattleLog::kListenerOrder + 1, probe);

    // Lines are handed out once, so those from the battle's start are kept here, and the later
    // ones are appended turn by turn.
    std::vector<std::string> lines = send(R"({"cmd":"log"})")["lines"].get<std::vector<std::string>>();
    for (int turn = 0; turn < 8; ++turn) {
        // Tries a card in each of the columns 0 to 5 of row 3. The answers are not checked, so a
        // refused put does no harm.
        for (int x = 0; x < 6; ++x) send(R"({"cmd":"put","x":)" + std::to_string(x) + R"(,"y":3})");
        send(R"({"cmd":"next_turn"})");
        json answer = send(R"({"cmd":"log"})");
        for (const json& l : answer["lines"]) lines.push_back(l.get<std::string>());
        // Stops early once the battle has left the phase Continue.
        if (send(R"({"cmd":"state"})")["state"]["phase"] != "Continue") break;
    }
    EXPECT_TRUE(send(R"({"cmd":"log"})")["lines"].empty()) << "each line is handed out once";

    // Without an attack the comparisons below could hold as 0 equal to 0 and prove nothing.
    ASSERT_GT(attacks, 0) << "the script made no attack: the test shows nothing";
    EXPECT_GE(countContaining(lines, "回合结束 ——"), 1);
    EXPECT_EQ(countContaining(lines, " 攻击 "), attacks);
    EXPECT_EQ(countContaining(lines, " 反击 "), strikesBack);
    EXPECT_EQ(countContaining(lines, " 倒下"), deaths);
    EXPECT_EQ(countContaining(lines, "生命 -"), losses);
    // Asks only for presence, because two attacks may produce the same text; the number of attacks
    // is compared above.
    for (const std::string& attack : expectedAttacks) EXPECT_EQ(countContaining(lines, attack) > 0, true) << attack;
    // The display's log line shows the latest line.
    GameObject* header = MainSceneUI::Single()->gameObject().findChild("Header");
    ASSERT_NE(header, nullptr);
    GameObject* shown = header->findChild(BattleLog::kLatestLineObject);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getBehaviour<UiText>()->text, lines.back());
}

}  // namespace
}  // namespace cg::test
