/*
 * Maps each kind of save data to a path below the data root and moves archive text between those
 * paths and memory. Saving encodes the text and then replaces the file; loading runs the other
 * way, from bytes to decoded text to a parsed record. An absent file is an empty optional at every
 * loading step, while a damaged one is an exception, so callers can tell "no save" from "bad
 * save". No state is kept: paths are composed anew on each call.
 */
#include "persistence/game_archive_files.h"

#include <system_error>

#include "persistence/save_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/log.h"

namespace cg {
using path = GameArchiveFiles::path;

path GameArchiveFiles::BATTLEFIELD_DIRECTORY() {
    return files::dataRoot() / "Archive";
}
path GameArchiveFiles::ADVENTURE_DIRECTORY() {
    return BATTLEFIELD_DIRECTORY() / "ADVENTURE";
}
path GameArchiveFiles::BATTLEFIELD_FILE() {
    return BATTLEFIELD_DIRECTORY() / "Battlefield.txt";
}
path GameArchiveFiles::BATTLEFIELD_FIRSTTURN_FILE() {
    return BATTLEFIELD_DIRECTORY() / "Battlefield_FirstTurn.txt";
}
path GameArchiveFiles::UNLOCKEDTHING_PREFABNAMES_FILE() {
    return BATTLEFIELD_DIRECTORY() / "UnlockThing.txt";
}
path GameArchiveFiles::FOREVER_BLESSING_FILE() {
    return BATTLEFIELD_DIRECTORY() / "ForeverBlessing.txt";
}
path GameArchiveFiles::RELIC_FILE() {
    return BATTLEFIELD_DIRECTORY() / "Relic.txt";
}

// The theme name goes into the file name unchanged, so a theme "Theme1" gives
// "AdventureData_Theme1.txt". It must therefore be usable as part of a file name.
path GameArchiveFiles::ADVENTURE_DATA_FILE(std::string_view themeName) {
    return ADVENTURE_DIRECTORY() / ("AdventureData_" + std::string(themeName) + ".txt");
}
path GameArchiveFiles::STAGE_DATA_FILE(std::string_view themeName) {
    return ADVENTURE_DIRECTORY() / ("StageData_" + std::string(themeName) + ".txt");
}
path GameArchiveFiles::STAGE_GROUP_DATA_FILE(std::string_view themeName) {
    return ADVENTURE_DIRECTORY() / ("StageGroupData_" + std::string(themeName) + ".txt");
}

void GameArchiveFiles::saveJson(std::string_view json, const path& filePath) {
    log::info("BATTLEFIELD_ARCHIVE_DIRECTORY={}", BATTLEFIELD_DIRECTORY().string());
    // The encoding finishes before the write begins, so a text that encodeSaveFile rejects leaves
    // the previous file as it was.
    files::writeAtomic(filePath, encodeSaveFile(json));
}

std::optional<std::string> GameArchiveFiles::loadJson(const path& filePath) {
    if (!IsFileExists(filePath)) return std::nullopt;
    std::optional<std::string> bytes = files::read(filePath);
    // The file was there a moment ago, so a failed read is an error and not an empty result, which
    // would look like a missing save.
    if (!bytes) throw GameError("cannot read " + filePath.string());
    // The decoder knows only bytes; its message gets the path put in front here, where it is
    // known.
    try {
        return decodeSaveFile(*bytes);
    } catch (const GameError& e) {
        throw GameError(filePath.string() + ": " + e.what());
    }
}

std::optional<Archive> GameArchiveFiles::loadToArchive(const path& filePath) {
    std::optional<std::string> json = loadJson(filePath);
    if (!json) return std::nullopt;
    return Archive::jsonToArchive(*json);
}

bool GameArchiveFiles::IsFileExists(const path& filePath) {
    // The error_code overload reports a failed query as false instead of throwing. A directory of
    // that name also counts as no file.
    std::error_code ec;
    return std::filesystem::is_regular_file(filePath, ec);
}

void GameArchiveFiles::cleanFile(const path& filePath) {
    if (IsFileExists(filePath)) files::remove(filePath);
}

bool GameArchiveFiles::IsBattlefieldArchiveExist() {
    return IsFileExists(BATTLEFIELD_FILE());
}

}  // namespace cg
