#include "persistence/save_file_tool.h"

#include <exception>
#include <ostream>
#include <string>

#include "core/archive/archive.h"
#include "persistence/battlefield_snapshot_keys.h"
#include "persistence/save_file.h"
#include "platform/error.h"
#include "platform/files.h"

namespace cg {
namespace {

std::string readFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw GameError("no such file: " + file.string());
    std::optional<std::string> bytes = files::read(file);
    if (!bytes) throw GameError("cannot read " + file.string());
    return std::move(*bytes);
}

bool isBattlefieldSnapshot(const Archive& record) {
    for (std::string_view key : kBattlefieldSnapshotKeys)
        if (!record.find(std::string(key))) return false;
    return true;
}

}  // namespace

int showSaveFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    try {
        std::string text = decodeSaveFile(readFile(file));
        Archive record = Archive::jsonToArchive(text);
        if (!isBattlefieldSnapshot(record)) {
            out << text << '\n';
            return 0;
        }
        for (std::string_view key : kBattlefieldSnapshotKeys)
            out << key << ": " << Archive::valueToJson(*record.find(std::string(key))) << '\n';
        return 0;
    } catch (const std::exception& e) {
        err << file.string() << ": " << e.what() << '\n';
        return 1;
    }
}

int packSaveFile(const std::filesystem::path& textFile, const std::filesystem::path& outFile,
                 std::ostream& err) {
    try {
        std::string text = readFile(textFile);
        if (text.ends_with("\r\n"))
            text.resize(text.size() - 2);
        else if (text.ends_with('\n'))
            text.pop_back();
        Archive::jsonToArchive(text);
        std::string bytes = encodeSaveFile(text);
        files::writeAtomic(outFile, bytes);
        return 0;
    } catch (const std::exception& e) {
        err << textFile.string() << ": " << e.what() << '\n';
        return 1;
    }
}

}  // namespace cg
