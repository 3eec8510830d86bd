#include "game/drive_session.h"

#include <exception>

#include "platform/error.h"

namespace cg {
namespace {
using nlohmann::json;

// A refusal of the request: the answer carries its text as "error".
struct Refusal {
    std::string message;
};

int intArgument(const json& request, const char* key, int low, int high) {
    auto it = request.find(key);
    if (it == request.end() || !it->is_number_integer())
        throw Refusal{std::string("\"") + key + "\" must be an integer"};
    long long v = it->get<long long>();
    if (v < low || v > high)
        throw Refusal{std::string("\"") + key + "\" must be between " + std::to_string(low) + " and " +
                      std::to_string(high)};
    return static_cast<int>(v);
}
}  // namespace

DriveSession::DriveSession(GameProcess& process) : process_(process) {
    handlers_["quit"] = [this](const json&) {
        quit_ = true;
        return json::object();
    };
    handlers_["frames"] = [this](const json& r) {
        int n = intArgument(r, "n", 0, 1'000'000);
        for (int i = 0; i < n; ++i) process_.engine().tick();
        return json::object();
    };
    handlers_["idle"] = [this](const json&) {
        json out = json::object();
        out["idle"] = settle();
        return out;
    };
    handlers_["state"] = [this](const json&) {
        Engine& engine = process_.engine();
        json state = json::object();
        state["scene"] = engine.activeScene().name();
        state["frame"] = engine.frameCount();
        state["time"] = engine.time();
        json out = json::object();
        out["state"] = std::move(state);
        return out;
    };
}

bool DriveSession::settle() {
    return process_.engine().runUntilIdle(kSettleFrames);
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
        json request = json::parse(line);
        answer = dispatch(request);
        answer["ok"] = true;
    } catch (const json::parse_error&) {
        answer = json::object({{"ok", false}, {"error", "malformed JSON"}});
    } catch (const Refusal& r) {
        answer = json::object({{"ok", false}, {"error", r.message}});
    } catch (const std::exception& e) {
        answer = json::object({{"ok", false}, {"error", e.what()}});
    }
    answer["hints"] = json::array();
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace cg
