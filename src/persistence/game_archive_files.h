#pragma once
// The game's save directories and files under the data root, and the file operations every
// saving part uses. Each file holds one archive text in the save-file encoding (save_file.h).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/archive/archive.h"

namespace cg {

class GameArchiveFiles {
  public:
    using path = std::filesystem::path;

    // dataRoot()/Archive and dataRoot()/Archive/ADVENTURE.
    static path BATTLEFIELD_DIRECTORY();
    static path ADVENTURE_DIRECTORY();
    // The battlefield snapshot and the snapshot at the first turn.
    static path BATTLEFIELD_FILE();
    static path BATTLEFIELD_FIRSTTURN_FILE();
    // Unlocked things by kind, forever blessing counts, unlocked relics.
    static path UNLOCKEDTHING_PREFABNAMES_FILE();
    static path FOREVER_BLESSING_FILE();
    static path RELIC_FILE();
    // Per-theme adventure progress, stage records and stage group records.
    static path ADVENTURE_DATA_FILE(std::string_view themeName);
    static path STAGE_DATA_FILE(std::string_view themeName);
    static path STAGE_GROUP_DATA_FILE(std::string_view themeName);

    // Creates or replaces the file (atomically) with the text in the save-file encoding.
    static void saveJson(std::string_view json, const path& filePath);
    // The text stored in the file, or nothing when the file does not exist. A file that exists
    // but cannot be read or is not a save file is a GameError naming the path.
    static std::optional<std::string> loadJson(const path& filePath);
    // A new record read from the file, or nothing when the file does not exist. A text that is
    // not an archive record is the archive's GameError.
    static std::optional<Archive> loadToArchive(const path& filePath);
    static bool IsFileExists(const path& filePath);
    // Deletes the file when present.
    static void cleanFile(const path& filePath);
    static bool IsBattlefieldArchiveExist();
};

}  // namespace cg
