/*
 * Sends each message to up to three places: a console logger, an optional log file and the live
 * captures. They all hang off one State, built on first use and reached through state(). The
 * console level filters only the console, so the file and the captures still get quieter lines.
 * Nothing here locks, and the console sink is the single-threaded kind, so calls must not overlap
 * between threads.
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>

namespace cg::log {
namespace {

struct State {
    std::shared_ptr<spdlog::logger> console;
    std::ofstream file;
    // Not owned: each LogCapture adds itself when built and removes itself when destroyed.
    std::vector<LogCapture*> captures;

    State() {
        console =
            std::make_shared<spdlog::logger>("cardgame", std::make_shared<spdlog::sinks::stderr_sink_st>());
        console->set_pattern("%^%l%$: %v");
        console->set_level(spdlog::level::warn);
    }
};

State& state() {
    static State s;
    return s;
}

spdlog::level::level_enum toSpd(Level level) {
    switch (level) {
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::err;
}

std::string localTime(const char* format) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    // The longest format used here gives 19 characters, well within the buffer.
    char buffer[64];
    std::strftime(buffer, sizeof buffer, format, &tm);
    return buffer;
}

}  // namespace

void write(Level level, std::string_view message) {
    State& s = state();
    // The message goes in as an argument, so braces inside it are not read as a format.
    s.console->log(toSpd(level), "{}", message);
    if (s.file.is_open()) {
        // Every line of the file ends with CR LF, those inside a message too.
        s.file << localTime("%Y_%m_%d_%H_%M_%S") << ":  ";
        // Only the first line gets the time. "a\r\nb" is written as "a" and "b", each with one CR
        // LF; a message ending in a newline adds an empty line.
        for (std::size_t from = 0;;) {
            std::size_t nl = message.find('\n', from);
            std::string_view line = message.substr(from, nl == std::string_view::npos ? nl : nl - from);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            s.file << line << "\r\n";
            if (nl == std::string_view::npos) break;
            from = nl + 1;
        }
        s.file.flush();
    }
    for (LogCapture* capture : s.captures) capture->entries_.push_back({level, std::string(message)});
}

void setConsoleLevel(Level level) {
    state().console->set_level(toSpd(level));
}

std::filesystem::path enableLogFile(const std::filesystem::path& directory) {
    auto path = directory / ("Log_" + localTime("%Y_%m_%d_%H_%M") + ".txt");
    State& s = state();
    // Opening a stream that is already open would fail, so a second call closes the old file
    // first.
    if (s.file.is_open()) s.file.close();
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    // Appending lets two starts within the same minute share a file; binary mode keeps the CR LF
    // as written.
    s.file.open(path, std::ios::app | std::ios::binary);
    // A game without its log file still plays; the console says why.
    if (!s.file.is_open())
        write(Level::Warning, "cannot open the log file " + path.string() + (ec ? ": " + ec.message() : ""));
    return path;
}

void disableLogFile() {
    if (state().file.is_open()) state().file.close();
}

LogCapture::LogCapture() {
    state().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = state().captures;
    // Removes by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<std::string> LogCapture::messages(Level level) const {
    std::vector<std::string> out;
    for (const Entry& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

bool LogCapture::contains(Level level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

}  // namespace cg::log
