#include "game/drive_fuzz_entry.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/drive_session.h"
#include "game/game_process.h"
#include "game/play_session.h"
#include "platform/log.h"

namespace cg::fuzz {
namespace {

// Lines beyond this many are not sent: one input stays a few seconds at most.
constexpr int kMaxLines = 64;

struct Game {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("cardgame-drive-fuzz-" + std::to_string(::getpid()));
    std::unique_ptr<GameProcess> process;
    std::string enter;

    Game() {
        log::setConsoleLevel(log::Level::Error);
        GameOptions options;
        options.dataDirectory = data;
        options.seed = 1;
        options.fast = true;
        process = std::make_unique<GameProcess>(options);
        PlayTarget first = chooseBattle(std::nullopt, std::nullopt);
        enter = nlohmann::json{{"cmd", "battle"}, {"map", first.map}, {"stage", first.stage}}.dump();
    }
    ~Game() {
        process.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
};

// A frames request of more than this many frames runs this many (a million frames would make one
// input take minutes).
constexpr std::uint64_t kMaxFrames = 1000;

std::string bounded(std::string_view line) {
    nlohmann::json request = nlohmann::json::parse(line, nullptr, false);
    if (!request.is_object() || request.value("cmd", nlohmann::json()) != "frames") return std::string(line);
    auto n = request.find("n");
    // Requests the driver refuses (beyond a million, negative) stay as they are.
    if (n == request.end() || !n->is_number_unsigned()) return std::string(line);
    std::uint64_t frames = n->get<std::uint64_t>();
    if (frames <= kMaxFrames || frames > 1'000'000) return std::string(line);
    (*n) = kMaxFrames;
    return request.dump();
}

void answerOrAbort(DriveSession& session, std::string_view line) {
    std::string answer = session.handleLine(bounded(line));
    if (answer.find('\n') != std::string::npos || !nlohmann::json::accept(answer)) std::abort();
}

}  // namespace

int driveFuzzOne(const std::uint8_t* data, std::size_t size) {
    static Game game;
    DriveSession session(*game.process);
    answerOrAbort(session, game.enter);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (int n = 0; n < kMaxLines && !input.empty() && !session.quitRequested(); ++n) {
        std::size_t end = input.find('\n');
        answerOrAbort(session, input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
    }
    return 0;
}

}  // namespace cg::fuzz
