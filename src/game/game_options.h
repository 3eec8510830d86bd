#pragma once
// The options every program of the game shares: content directories, data root, seed and fast mode.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cg {

struct GameOptions {
    std::vector<std::filesystem::path> contentDirectories;  // empty: the shipped content
    std::optional<std::filesystem::path> dataDirectory;     // empty: the per-user data root
    std::optional<std::uint64_t> seed;                      // empty: time-seeded
    bool fast = false;                                      // animation durations 0
    // Where the game's log file goes while the process lives (an empty path: the data root);
    // nothing: no log file.
    std::optional<std::filesystem::path> logDirectory;
};

}  // namespace cg
