#pragma once
// BattleSim: bots play many battles of one map in fast mode and report each one and a summary.
// Each battle runs to its win, its fail or the turn limit; at every step the policy picks one of
// the actions the rules allow (sim_actions.h). Battle r of a run with seed s uses the seed s + r
// for the game's generators and the policy, so the same arguments give the same battles.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/battle_entry.h"

namespace cg {

class GameProcess;

enum class SimPolicy { Random, Greedy };

struct SimOptions {
    BattleEntry entry;
    int runs = 1;
    std::uint64_t seed = 0;
    SimPolicy policy = SimPolicy::Random;
    int maxTurns = 200;
    // Asked between battles; true ends the run early (the summary covers the battles played).
    std::function<bool()> stopRequested;
};

struct SimBattle {
    enum class Result { Win, Fail, Unfinished, Error };
    int run = 0;
    std::uint64_t seed = 0;
    Result result = Result::Unfinished;
    int turns = 0;
    int actions = 0;
    std::optional<int> health;
    std::string error;  // Error: the message
    // The warnings the battle logged, each once, in the order first seen: a warning from content
    // usually means an authoring slip.
    std::vector<std::string> warnings;

    nlohmann::ordered_json toJson() const;
    // The line read back (what a summary counts: run, seed, result, turns, actions, health,
    // error, warnings); a GameError for a line that is not one.
    static SimBattle fromJson(const nlohmann::json& line);
};

struct SimSummary {
    int runs = 0;
    int wins = 0;
    int fails = 0;
    int unfinished = 0;
    int errors = 0;
    int battlesWithWarnings = 0;
    double avgTurns = 0;
    double seconds = 0;

    // Counts one battle in (avgTurns too).
    void add(const SimBattle& battle);
    nlohmann::ordered_json toJson() const;

  private:
    long long turns_ = 0;
};

class BattleSim {
  public:
    // A player's actions in one turn before the bot presses next turn anyway.
    static constexpr int kMaxActionsPerTurn = 30;

    // The process must be in fast mode for quick battles (not required).
    BattleSim(GameProcess& process, SimOptions options);

    // Plays battle `run`; never throws: an exception, or an error logged while the battle ran,
    // makes the result Error with its message.
    SimBattle play(int run);
    // Plays every battle, writing one JSON line per battle and the summary line to `out`.
    SimSummary playAll(std::ostream& out);
    // Plays battles first .. first + count - 1 (fewer when a stop is requested), writing their
    // lines (no summary).
    void playRange(int first, int count, std::ostream& out);
    // A battle's line as playAll writes it.
    static std::string line(const SimBattle& battle);

  private:
    void playTurns(SimBattle& battle);

    GameProcess& process_;
    SimOptions options_;
};

}  // namespace cg
