#pragma once
// The per-user data root and the file operations the game uses. Every write that replaces a
// file is atomic: a temporary file beside it is written, flushed and renamed over it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cg::files {

// The data root: the --data-dir override when set, else $XDG_DATA_HOME/cardgame, else
// ~/.local/share/cardgame.
std::filesystem::path dataRoot();
void setDataRoot(const std::filesystem::path& root);
void clearDataRootOverride();

bool exists(const std::filesystem::path& path);
void createDirectory(const std::filesystem::path& path);  // with parents; no-op when present
// Whole file as bytes; nothing when it cannot be read.
std::optional<std::string> read(const std::filesystem::path& path);
// Replaces the file atomically. Throws GameError naming the path on failure.
void writeAtomic(const std::filesystem::path& path, std::string_view bytes);
void append(const std::filesystem::path& path, std::string_view bytes);
// Deletes a file; true when it existed.
bool remove(const std::filesystem::path& path);

}  // namespace cg::files
