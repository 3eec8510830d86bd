// The turn-end preview foretells the strikes the turn end then makes: over many random battle
// states of the shipped chapter, the attackers and the cells they attack, in order. Where other
// abilities take part (the preview says so) a foretold strike may not come; none comes unforetold.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "battle/battle_field_controller.h"
#include "battle/events/attack_event.h"
#include "battle/not_floor.h"
#include "catalogue/preview/turn_end_preview.h"
#include "game/drive_session.h"
#include "game_fixture.h"

namespace cg::test {
namespace {

using nlohmann::json;

struct Seen {
    Vec2i from, to;
    bool operator==(const Seen&) const = default;
};

TEST(TurnEndPreviewTest, TheForetoldStrikesAreTheStrikesOfTheTurnEnd) {
    int compared = 0, strikes = 0, certain = 0, mismatches = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        TempDir data;
        GameProcess process(shippedOptions(data, seed));
        DriveSession drive(process);
        auto send = [&](const std::string& line) { return json::parse(drive.handleLine(line)); };
        const char* map = seed % 2 ? "RogueMap_Theme1_Chapter1_Stage2" : "RogueMap_Theme1_Chapter1_Stage1";
        ASSERT_EQ(send(std::string(R"({"cmd":"battle","stage":"Stage_Rogue","map":")") + map + "\"}")["ok"], true);
        std::mt19937 random(static_cast<std::uint32_t>(seed));

        // The strikes made inside the turn end's TurnEndEvent, where the attacks run.
        std::vector<Seen> made;
        bool inTurnEnd = false;
        static const char identity = 0;
        EventListener begin(nullptr, &identity, [&](EventData&) {
            inTurnEnd = true;
            return Task{};
        });
        static const char identityEnd = 0;
        EventListener end(nullptr, &identityEnd, [&](EventData&) {
            inTurnEnd = false;
            return Task{};
        });
        static const char identityAttack = 0;
        EventListener attack(nullptr, &identityAttack, [&](EventData& e) {
            auto* a = dynamic_cast<AttackEvent*>(&e);
            if (inTurnEnd && a && a->Attacker && a->BeAttacker_Direct)
                made.push_back({a->Attacker->gridPosition, a->BeAttacker_Direct->gridPosition});
            return Task{};
        });
        CoroutineNotifier& notifier = BattleFieldController::BC()->GlobalGameEventsNotifier();
        notifier.addListener(EventEnums::TurnEndEvent, -1000000, begin);
        notifier.addListener(EventEnums::TurnEndEvent, 1000000, end);
        notifier.addListener(EventEnums::BeforeAttackEvent, -1000000, attack);

        for (int turn = 0; turn < 10; ++turn) {
            for (int put = 0, n = static_cast<int>(random() % 3); put < n; ++put)
                send(R"({"cmd":"put","x":)" + std::to_string(random() % 6) + R"(,"y":)" +
                     std::to_string(1 + random() % 6) + "}");
            if (send(R"({"cmd":"state"})")["state"]["phase"] != "Continue") break;
            TurnEndPreview preview = previewTurnEnd();
            std::vector<Seen> foretold;
            for (const ForetoldStrike& s : preview.strikes) foretold.push_back({s.from, s.to});
            made.clear();
            int before = send(R"({"cmd":"state"})")["state"]["turn"];
            send(R"({"cmd":"next_turn"})");
            if (send(R"({"cmd":"state"})")["state"]["turn"] == before) break;  // a put ended it already
            ++compared;
            strikes += static_cast<int>(made.size());
            // Nothing happens that was not foretold, in the foretold order; a foretold strike may
            // fail to come only where the preview said other abilities take part.
            std::size_t next = 0;
            for (const Seen& m : made) {
                while (next < foretold.size() && !(foretold[next] == m)) ++next;
                EXPECT_LT(next, foretold.size()) << "an unforetold strike (" << m.from.x << "," << m.from.y
                                                 << ") -> (" << m.to.x << "," << m.to.y << ") at turn " << turn;
                if (next < foretold.size()) ++next;
            }
            bool same = foretold == made;
            mismatches += !same;
            if (!preview.otherReactions) {
                ++certain;
                EXPECT_TRUE(same) << "turn " << turn;
            } else if (!same) {
                bool warned = false;
                for (const std::string& line : preview.lines()) warned |= line.find("结果可能不同") != std::string::npos;
                EXPECT_TRUE(warned);
            }
        }
    }
    std::printf("compared %d turn ends (%d without other reactions), %d strikes, %d mismatches\n", compared,
                certain, strikes, mismatches);
    EXPECT_GT(strikes, 0);
}

}  // namespace
}  // namespace cg::test
