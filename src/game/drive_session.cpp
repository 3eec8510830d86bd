/*
 * Turns one line of JSON into one call on the battle driver or the engine, and the result into one
 * line of JSON. The constructor fills a table from command name to handler; handleLine parses the
 * line, dispatch looks up "cmd" in that table, and the argument helpers read the request and throw
 * Refusal when a value does not fit. Commands that act on the game are registered through acting,
 * which adds "settled" to their answer. Refusals and other exceptions end in handleLine as "ok":
 * false, and the hints and logged errors are attached to both kinds of answer.
 */
#include "game/drive_session.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>

#include "battle/display/player_hinter.h"
#include "catalogue/preview/turn_end_preview.h"
#include "game/battle_log.h"
#include "game/battle_state.h"
#include "game/interface_elements.h"
#include "platform/error.h"
#include "platform/json_depth.h"

namespace cg {
namespace {
using nlohmann::json;

// A refusal of the request: the answer carries its text as "error".
struct Refusal {
    // Refusal does not derive from std::exception, so it passes handlers for that type and needs
    // its own catch in handleLine.
    std::string message;
};

// Cells and coordinates stay within this range.
constexpr int kCoordinateLimit = 1'000'000;

// Returns a reference into the request, so it must not outlive it. A key that is present with null
// counts as found; the caller's type check has to deal with it.
const json& member(const json& request, const char* key) {
    auto it = request.find(key);
    if (it == request.end()) throw Refusal{std::string("\"") + key + "\" is missing"};
    return *it;
}

// The value of an integer that fits a long long. The parser keeps integers above the largest
// long long as unsigned: those are out of every range here, never taken modulo 2^64.
std::optional<long long> integerValue(const json& v) {
    // This test must come first, because is_number_integer is also true for unsigned values.
    // Without it 18446744073709551615 would be converted to -1 and could pass a range check.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) return std::nullopt;
        return static_cast<long long>(u);
    }
    if (v.is_number_integer()) return v.get<long long>();
    return std::nullopt;
}

// Both bounds are allowed values. A number written with a fraction or exponent, such as 3.0, is
// parsed as floating point and is refused even when its value is whole.
int intArgument(const json& request, const char* key, int low, int high) {
    auto it = request.find(key);
    if (it == request.end() || !it->is_number_integer())
        throw Refusal{std::string("\"") + key + "\" must be an integer"};
    std::optional<long long> v = integerValue(*it);
    // The comparison runs in long long, before any narrowing: 4294967297 is refused here, where a
    // cast to int first would have made it 1.
    if (!v || *v < low || *v > high)
        throw Refusal{std::string("\"") + key + "\" must be between " + std::to_string(low) + " and " +
                      std::to_string(high)};
    return static_cast<int>(*v);
}

int coordinate(const json& request, const char* key) {
    return intArgument(request, key, -kCoordinateLimit, kCoordinateLimit);
}

std::string textArgument(const json& request, const char* key) {
    const json& v = member(request, key);
    if (!v.is_string()) throw Refusal{std::string("\"") + key + "\" must be a text"};
    return v.get<std::string>();
}

// Anything other than a list of two leaves x and y empty, so a wrong shape, a non-integer and a
// value out of range all end in the same refusal below.
Vec2i cellArgument(const json& request, const char* key) {
    const json& v = member(request, key);
    std::optional<long long> x, y;
    if (v.is_array() && v.size() == 2) {
        x = integerValue(v[0]);
        y = integerValue(v[1]);
    }
    auto inRange = [](std::optional<long long> n) {
        return n && *n >= -kCoordinateLimit && *n <= kCoordinateLimit;
    };
    if (!inRange(x) || !inRange(y))
        throw Refusal{std::string("\"") + key + "\" must be a cell [x, y] of two integers"};
    return {static_cast<int>(*x), static_cast<int>(*y)};
}

// Checks and converts the whole list before returning, so a bad third event means that the first
// two are not played either. An empty list gives an empty result, not a refusal.
std::vector<PointerStep> pointerSteps(const json& request) {
    const json& events = member(request, "events");
    if (!events.is_array()) throw Refusal{"\"events\" must be a list"};
    std::vector<PointerStep> steps;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const json& e = events[i];
        std::string where = "events[" + std::to_string(i) + "]";
        if (!e.is_object()) throw Refusal{where + " must be an object"};
        auto type = e.find("type");
        PointerStep step;
        if (type == e.end() || !type->is_string())
            throw Refusal{where + ".type must be press, move or release"};
        if (*type == "press")
            step.type = PointerStep::Type::Press;
        else if (*type == "move")
            step.type = PointerStep::Type::Move;
        else if (*type == "release")
            step.type = PointerStep::Type::Release;
        else
            throw Refusal{where + ".type must be press, move or release"};
        // Unlike cells, pointer positions may be fractions. Range and finiteness are tested on the
        // double, before the value is narrowed to float.
        for (const char* axis : {"x", "y"}) {
            auto it = e.find(axis);
            if (it == e.end() || !it->is_number() || !std::isfinite(it->get<double>()) ||
                std::abs(it->get<double>()) > kCoordinateLimit)
                throw Refusal{where + "." + axis + " must be a number"};
        }
        step.world = {e["x"].get<float>(), e["y"].get<float>()};
        steps.push_back(step);
    }
    return steps;
}

}  // namespace

// The handlers capture this and are only stored here; nothing runs until dispatch calls one. They
// are tied to this object's address, so they would not work from a copy.
DriveSession::DriveSession(GameProcess& process) : process_(process), driver_(process.engine()) {
    handlers_["quit"] = [this](const json&) {
        quit_ = true;
        return json::object();
    };
    handlers_["frames"] = [this](const json& r) {
        // The ticks run one after another before the answer is written, and n = 0 runs none. The
        // answer has no "settled", as this command is not registered through acting.
        int n = intArgument(r, "n", 0, 1'000'000);
        for (int i = 0; i < n; ++i) process_.engine().tick();
        return json::object();
    };
    handlers_["idle"] = [this](const json&) {
        json out = json::object();
        // Calls settle() itself, while the acting commands only read settled() after their action.
        out["idle"] = driver_.settle();
        return out;
    };
    handlers_["state"] = [this](const json&) {
        json out = json::object();
        out["state"] = battleState(process_.engine());
        return out;
    };
    handlers_["ui"] = [this](const json&) {
        json out = json::object();
        out["elements"] = interfaceElements(process_.engine());
        return out;
    };
    handlers_["log"] = [](const json&) {
        json out = json::object();
        BattleLog* log = BattleLog::Single();
        // With no battle log the answer is an empty list, not a refusal.
        out["lines"] = log ? log->takeNewLines() : std::vector<std::string>{};
        return out;
    };
    handlers_["preview"] = [this](const json&) {
        // The result is not used. The call comes first so that an exception from it ends the
        // command before a preview is computed.
        driver_.battle();
        TurnEndPreview preview = previewTurnEnd();
        json strikes = json::array();
        // The JSON library makes an object of a braced list only when each item is a pair that
        // starts with a string; {x, y} starts with a number and so stays a list.
        for (const ForetoldStrike& st : preview.strikes)
            strikes.push_back({{"from", {st.from.x, st.from.y}},
                               {"to", {st.to.x, st.to.y}},
                               {"attacker", st.attacker},
                               {"goal", st.goal},
                               {"damage", st.damage},
                               {"kills", st.kills},
                               {"strikeBack", st.strikeBack},
                               {"attackerDies", st.killedByStrikeBack}});
        auto cells = [](const std::vector<Vec2i>& list) {
            // Starting from json::array() makes an empty list come out as [], where a default json
            // value would be null.
            json out = json::array();
            for (Vec2i c : list) out.push_back({c.x, c.y});
            return out;
        };
        json out = json::object();
        out["preview"] = {{"strikes", strikes},
                          {"enemiesStriking", cells(preview.enemiesStriking)},
                          {"healthLoss", preview.healthLoss},
                          {"shieldLoss", preview.shieldLoss},
                          {"enemiesNext", cells(preview.enemiesNext)},
                          {"turnsToNextWave", preview.turnsToNextWave},
                          {"otherReactions", preview.otherReactions},
                          {"lines", preview.lines()}};
        return out;
    };
    // Reads and checks all fields before enter is called, so a bad one leaves the game untouched.
    // A null "relic" counts as absent, but a null "stage" is refused because it is not a text.
    // Without "start" the value is true.
    acting("battle", [this](const json& r) {
        BattleEntry entry;
        entry.map = textArgument(r, "map");
        if (r.contains("stage")) entry.stage = textArgument(r, "stage");
        if (r.contains("relic") && !r["relic"].is_null()) entry.relic = textArgument(r, "relic");
        bool start = true;
        if (r.contains("start")) {
            if (!r["start"].is_boolean()) throw Refusal{"\"start\" must be true or false"};
            start = r["start"].get<bool>();
        }
        driver_.enter(entry, start);
    });
    acting("start", [this](const json&) { driver_.startScene(); });
    acting("continue", [this](const json&) { driver_.continueGame(); });
    acting("put", [this](const json& r) { driver_.put({coordinate(r, "x"), coordinate(r, "y")}); });
    acting("put_drag", [this](const json& r) {
        // The upper limit is the general coordinate limit, not a count of slots.
        int slot = intArgument(r, "slot", 0, kCoordinateLimit);
        driver_.putDrag(slot, {coordinate(r, "x"), coordinate(r, "y")});
    });
    acting("move", [this](const json& r) {
        // Read in its own statement because C++ does not fix the order in which call arguments are
        // evaluated; this way a request with both cells wrong is always refused for "from".
        Vec2i from = cellArgument(r, "from");
        driver_.move(from, cellArgument(r, "to"));
    });
    acting("click", [this](const json& r) { driver_.click({coordinate(r, "x"), coordinate(r, "y")}); });
    acting("pointer", [this](const json& r) { driver_.pointer(pointerSteps(r)); });
    acting("next_turn", [this](const json&) { driver_.nextTurn(); });
    acting("give_up_turn", [this](const json&) { driver_.giveUpTurn(); });
    acting("button", [this](const json& r) { driver_.pressButton(textArgument(r, "name")); });
    acting("key", [this](const json& r) { driver_.key(textArgument(r, "key")); });
}

void DriveSession::acting(const std::string& name, std::function<void(const json&)> act) {
    // When act throws, the lines after it are skipped and the exception reaches handleLine, so a
    // refused action carries no "settled". Registering a name again replaces its earlier handler.
    handlers_[name] = [this, act = std::move(act)](const json& r) {
        act(r);
        json out = json::object();
        out["settled"] = driver_.settled();
        return out;
    };
}

json DriveSession::dispatch(const json& request) {
    if (!request.is_object()) throw Refusal{"a request is a JSON object"};
    auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string()) throw Refusal{"a request needs \"cmd\" (a text)"};
    auto handler = handlers_.find(cmd->get<std::string>());
    if (handler == handlers_.end()) throw Refusal{"unknown command: " + cmd->get<std::string>()};
    return handler->second(request);
}

std::string DriveSession::handleLine(std::string_view line) {
    json answer;
    try {
        json request;
        try {
            // The inner try covers parsing alone, so the parser's own message is replaced by a
            // fixed text while exceptions from the handlers keep theirs.
            request = parseJsonWithin<json>(line, false);
        } catch (const std::exception&) {
            // Bad syntax, a number beyond the range of a double (1e400) or nesting too deep.
            throw Refusal{"malformed JSON"};
        }
        answer = dispatch(request);
        // Needs an object to write into, which is why handlers with nothing to report return
        // json::object() and not null.
        answer["ok"] = true;
    } catch (const Refusal& r) {
        answer = json::object({{"ok", false}, {"error", r.message}});
    } catch (const std::exception& e) {
        answer = json::object({{"ok", false}, {"error", e.what()}});
    }
    // Outside the try, so that refused requests report them too. The errors include those logged
    // while this request ran, and must be read before the capture is cleared, or they would be
    // lost.
    answer["hints"] = PlayerHinter::takeShownHints();
    answer["errors"] = logged_.messages(log::Level::Error);
    logged_.clear();
    // An indent of -1 keeps the answer on one line, and line breaks inside texts are escaped. With
    // replace, invalid UTF-8 becomes the replacement character; the default handler would throw
    // here, outside the try.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace cg
