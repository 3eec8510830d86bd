#pragma once
// The per-user data root and the file operations the game uses. Every write that replaces a
// file is atomic: a temporary file beside it ("<file>.tmp<pid>") is written, flushed and renamed
// over it, and the directory is synced so that the rename survives a power loss.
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
// Replaces the file atomically. Throws GameError naming the path on failure (the temporary file
// is removed then).
void writeAtomic(const std::filesystem::path& path, std::string_view bytes);
// Makes the directory's entries (a rename into it) durable. Throws GameError on failure.
void syncDirectory(const std::filesystem::path& directory);
// ".tmp<pid>": what writeAtomic adds to a file's name for its temporary file.
std::string temporarySuffix(long pid);
// Removes, anywhere under `root`, the temporary files of processes that have ended (a write
// killed before its rename); those of live processes stay. Returns how many were removed.
std::size_t removeStaleTemporaries(const std::filesystem::path& root);
// What a game does when it starts using the data root: clears what ended writers left behind.
void openDataRoot();
void append(const std::filesystem::path& path, std::string_view bytes);
// Deletes a file; true when it existed.
bool remove(const std::filesystem::path& path);

}  // namespace cg::files
