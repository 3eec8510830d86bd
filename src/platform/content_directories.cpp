/*
 * Holds the one process-wide list of content directories: a list set by the caller is used while
 * it is not empty; otherwise the shipped directory is searched for on first use and the result is
 * kept.
 */
#include "platform/content_directories.h"

#include <system_error>

namespace cg {
namespace fs = std::filesystem;

namespace {
std::vector<fs::path>& configured() {
    static std::vector<fs::path> dirs;
    return dirs;
}
}  // namespace

fs::path shippedContentDirectory() {
    std::error_code ec;
    if (fs::is_directory("content", ec)) return "content";
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the executable's directory. The root check ends the loop, because the parent
        // of "/" is "/" again and never empty.
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            for (const fs::path& candidate : {dir / "content", dir / "share" / "cardgame" / "content"})
                if (fs::is_directory(candidate, ec)) return candidate;
            if (dir == dir.root_path()) break;
        }
    }
    return "content";
}

const std::vector<fs::path>& contentDirectories() {
    static std::vector<fs::path> defaults;
    if (!configured().empty()) return configured();
    if (defaults.empty()) defaults.push_back(shippedContentDirectory());
    return defaults;
}

void setContentDirectories(std::vector<fs::path> directories) {
    configured() = std::move(directories);
}

}  // namespace cg
