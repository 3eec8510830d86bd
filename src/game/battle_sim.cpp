/*
 * Plays whole battles with a bot and reports each as a JSON line. For every battle a seed is fixed
 * and log capture begins before the battle is entered; then a loop lists the legal actions, picks
 * one, performs it and waits for the battle to settle, until the battle ends or the turn limit is
 * reached. The outcome is read from the live scene afterwards, and exceptions or logged errors
 * override it. Battles can be run as a full series with a summary, or as a numbered range whose
 * lines can be read back and added to a summary.
 */
#include "game/battle_sim.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <vector>

#include "battle/display/player_healths_panel.h"
#include "battle/display/player_hinter.h"
#include "battle/scene_controller.h"
#include "game/battle_driver.h"
#include "game/board_key.h"
#include "game/game_process.h"
#include "game/sim_actions.h"
#include "platform/engine.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/random.h"

namespace cg {
namespace {
using nlohmann::json;

// These words are what fromJson accepts, so a new result needs a change in both places.
const char* resultName(SimBattle::Result r) {
    switch (r) {
        case SimBattle::Result::Win:
            return "win";
        case SimBattle::Result::Fail:
            return "fail";
        case SimBattle::Result::Unfinished:
            return "unfinished";
        case SimBattle::Result::Error:
            return "error";
    }
    return "error";
}

// The list must not be empty: front() and the random index both need an element. The returned
// reference points into the caller's list. For greedy scores 3, 7, 7 the best is 7 and the draw is
// between the last two.
const SimAction& choose(const std::vector<SimAction>& actions, SimPolicy policy, Random& random) {
    if (policy == SimPolicy::Random)
        return actions[static_cast<std::size_t>(random.range(static_cast<int>(actions.size())))];
    // Greedy: the best score; ties drawn uniformly.
    int best = actions.front().score;
    for (const SimAction& a : actions) best = std::max(best, a.score);
    std::vector<const SimAction*> top;
    for (const SimAction& a : actions)
        if (a.score == best) top.push_back(&a);
    return *top[static_cast<std::size_t>(random.range(static_cast<int>(top.size())))];
}

bool isFruitless(const std::vector<SimAction>& fruitless, const SimAction& action) {
    return std::any_of(fruitless.begin(), fruitless.end(),
                       [&](const SimAction& f) { return f.sameRequest(action); });
}

}  // namespace

nlohmann::ordered_json SimBattle::toJson() const {
    using ojson = nlohmann::ordered_json;
    ojson out = ojson::object();
    out["run"] = run;
    out["seed"] = seed;
    out["result"] = resultName(result);
    out["turns"] = turns;
    out["actions"] = actions;
    // Null means no health panel was found, which keeps it apart from a health of 0.
    out["health"] = health ? ojson(*health) : ojson(nullptr);
    if (result == Result::Error) out["error"] = error;
    if (!warnings.empty()) out["warnings"] = warnings;
    return out;
}

// Missing keys and wrong types throw json exceptions, which become GameError here, so callers have
// one error type to handle. The unknown-result error is a GameError already and passes through the
// catch.
SimBattle SimBattle::fromJson(const json& line) {
    try {
        SimBattle battle;
        battle.run = line.at("run").get<int>();
        battle.seed = line.at("seed").get<std::uint64_t>();
        const std::string result = line.at("result").get<std::string>();
        if (result == "win")
            battle.result = Result::Win;
        else if (result == "fail")
            battle.result = Result::Fail;
        else if (result == "unfinished")
            battle.result = Result::Unfinished;
        else if (result == "error")
            battle.result = Result::Error;
        else
            throw GameError("unknown result " + result);
        battle.turns = line.at("turns").get<int>();
        battle.actions = line.at("actions").get<int>();
        if (!line.at("health").is_null()) battle.health = line.at("health").get<int>();
        if (line.contains("error")) battle.error = line.at("error").get<std::string>();
        if (line.contains("warnings")) battle.warnings = line.at("warnings").get<std::vector<std::string>>();
        return battle;
    } catch (const json::exception& e) {
        throw GameError(std::string("not a battle line: ") + e.what());
    }
}

// The run is counted before the division, so the divisor is at least 1. The average comes from the
// whole turn total rather than from the previous average: battles of 5 and 8 turns give 13 / 2 =
// 6.5. Unfinished and failed-with-error battles count in it too.
void SimSummary::add(const SimBattle& battle) {
    ++runs;
    turns_ += battle.turns;
    if (!battle.warnings.empty()) ++battlesWithWarnings;
    switch (battle.result) {
        case SimBattle::Result::Win:
            ++wins;
            break;
        case SimBattle::Result::Fail:
            ++fails;
            break;
        case SimBattle::Result::Unfinished:
            ++unfinished;
            break;
        case SimBattle::Result::Error:
            ++errors;
            break;
    }
    avgTurns = static_cast<double>(turns_) / runs;
}

nlohmann::ordered_json SimSummary::toJson() const {
    return nlohmann::ordered_json{{"runs", runs},         {"wins", wins},
                                  {"fails", fails},       {"unfinished", unfinished},
                                  {"errors", errors},     {"battlesWithWarnings", battlesWithWarnings},
                                  {"avgTurns", avgTurns}, {"seconds", seconds}};
}

BattleSim::BattleSim(GameProcess& process, SimOptions options)
    : process_(process), options_(std::move(options)) {}

// Leaves the result untouched: play reads it from the scene afterwards, and a battle stopped by
// the turn limit keeps the default Unfinished. Failures are thrown for play to record.
void BattleSim::playTurns(SimBattle& battle) {
    BattleDriver driver(process_.engine());
    driver.enter(options_.entry, true);
    if (!driver.settled()) throw GameError("the battle did not settle after its start");
    // The policy draws from its own generator, so its picks do not use up draws from another one.
    Random random(battle.seed);
    int actionsThisTurn = 0;
    int lastTurn = driver.battle().turnCount;
    // Actions that changed nothing this turn (the game turned them down): not tried again.
    std::vector<SimAction> fruitless;
    std::string before;
    std::string after;
    while (true) {
        SceneController& sc = driver.battle();
        if (sc.battlePhase != BattlePhases::Continue || sc.turnCount >= options_.maxTurns) break;
        // A new turn resets the action count and the list of refused actions, since both hold for
        // one turn.
        if (sc.turnCount != lastTurn) {
            lastTurn = sc.turnCount;
            actionsThisTurn = 0;
            fruitless.clear();
        }
        std::vector<SimAction> actions;
        // At the cap no legal actions are gathered, so the list stays empty and the fallback below
        // presses next turn. This ends a turn in which the bot could go on acting without end.
        if (actionsThisTurn < kMaxActionsPerTurn)
            for (const SimAction& a : legalActions(sc))
                if (!isFruitless(fruitless, a)) actions.push_back(a);
        if (actions.empty()) actions.push_back(SimAction{});
        const SimAction action = choose(actions, options_.policy, random);
        // Taken right before the action, so a difference from the later key comes from the action
        // and its settling.
        boardKey(process_.engine(), before);
        perform(driver, action);
        ++battle.actions;
        ++actionsThisTurn;
        if (!driver.settled())
            throw GameError("the battle did not settle within " +
                            std::to_string(BattleDriver::kSettleFrames) + " frames after " +
                            action.request().dump());
        PlayerHinter::takeShownHints();
        if (action.kind == SimAction::Kind::NextTurn) {
            // A battle won or lost in the turn change takes no further turn.
            if (driver.battle().turnCount == lastTurn && driver.battle().battlePhase == BattlePhases::Continue)
                throw GameError("the next-turn button did not change the turn");
        } else {
            boardKey(process_.engine(), after);
            // Equal keys mean nothing the key covers has changed, so the action is left out for
            // the rest of this turn. Without this a greedy bot could pick the same refused action
            // until the cap.
            if (after == before) fruitless.push_back(action);
        }
    }
}

SimBattle BattleSim::play(int run) {
    SimBattle battle;
    battle.run = run;
    // With a base seed of 100, run 3 uses 103. The override is set before the battle is entered so
    // that its setup is covered as well.
    battle.seed = options_.seed + static_cast<std::uint64_t>(run);
    Random::setSeedOverride(battle.seed);
    log::LogCapture captured;  // the errors and warnings logged while the battle plays
    try {
        playTurns(battle);
    } catch (const std::exception& e) {
        battle.result = SimBattle::Result::Error;
        battle.error = e.what();
    }
    // Read even after an exception, so an error line still tells how far the battle got. A
    // negative turn count is reported as 0.
    if (SceneController* sc = SceneController::SC()) {
        battle.turns = std::max(0, sc->turnCount);
        if (battle.result != SimBattle::Result::Error) {
            if (sc->battlePhase == BattlePhases::Win)
                battle.result = SimBattle::Result::Win;
            else if (sc->battlePhase == BattlePhases::Fail)
                battle.result = SimBattle::Result::Fail;
        }
    }
    if (PlayerHealthsPanel* panel = PlayerHealthsPanel::Single()) battle.health = panel->HealthValue();
    // A logged error turns even a won battle into an Error, with the first message kept. An
    // exception's message is not replaced.
    if (battle.result != SimBattle::Result::Error) {
        std::vector<std::string> logged = captured.messages(log::Level::Error);
        if (!logged.empty()) {
            battle.result = SimBattle::Result::Error;
            battle.error = logged.front();
        }
    }
    for (std::string& warning : captured.messages(log::Level::Warning))
        if (std::find(battle.warnings.begin(), battle.warnings.end(), warning) == battle.warnings.end())
            battle.warnings.push_back(std::move(warning));
    PlayerHinter::takeShownHints();
    return battle;
}

std::string BattleSim::line(const SimBattle& battle) {
    // Invalid UTF-8 in a name or message is replaced; the default handler would throw and break
    // play's promise to report every battle. An indent of -1 keeps the record on one line.
    return battle.toJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// With first 10 and count 5 this plays runs 10 to 14. The seed follows the run number, not the
// position in the range.
void BattleSim::playRange(int first, int count, std::ostream& out) {
    for (int run = first; run < first + count; ++run) {
        if (options_.stopRequested && options_.stopRequested()) break;
        out << line(play(run)) << '\n';
    }
    out << std::flush;
}

SimSummary BattleSim::playAll(std::ostream& out) {
    // The steady clock is unaffected by changes to the system time.
    auto begin = std::chrono::steady_clock::now();
    SimSummary summary;
    for (int run = 0; run < options_.runs; ++run) {
        if (options_.stopRequested && options_.stopRequested()) break;
        SimBattle battle = play(run);
        out << line(battle) << '\n';
        summary.add(battle);
    }
    summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    out << summary.toJson().dump() << '\n' << std::flush;
    return summary;
}

}  // namespace cg
