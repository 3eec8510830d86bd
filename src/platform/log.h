#pragma once
// Logging with three levels on top of spdlog. Lines go to standard error (quiet by default in
// tools), optionally to the game's log file, and to any live LogCapture (tests assert on those).
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cg::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view message);

template <typename... Args>
void info(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void warn(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void error(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

// Lowest level printed on standard error (Warning by default; Error silences warnings).
void setConsoleLevel(Level level);

// Starts appending every line to "Log_<yyyy_MM_dd_HH_mm>.txt" in `directory`: each line starts
// with "<yyyy_MM_dd_HH_mm_ss>:  " and ends with CR LF. Returns the file's path.
std::filesystem::path enableLogFile(const std::filesystem::path& directory);
void disableLogFile();

struct Entry {
    Level level;
    std::string message;
};

// Records every line written while it lives (several may be live; each sees all lines).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> messages(Level level) const;
    bool contains(Level level, std::string_view text) const;  // some line of that level contains text
    void clear() { entries_.clear(); }

  private:
    friend void write(Level, std::string_view);
    std::vector<Entry> entries_;
};

}  // namespace cg::log
