/*
 * Turns one fuzz input into a content file in a scratch directory and validates it on top of the
 * shipped content. A first line that usablePath accepts picks the file's path; otherwise the whole
 * input becomes the text. The directory and the class registry last for the whole process, so each
 * run empties the directory first.
 */
#include "game/content_fuzz_entry.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "game/game_classes.h"
#include "platform/class_registry.h"
#include "platform/content_directories.h"
#include "platform/content_validation.h"
#include "platform/files.h"
#include "platform/log.h"

namespace cg::fuzz {
namespace {

bool usablePath(std::string_view path) {
    if (!(path.starts_with("Prefabs/") || path.starts_with("Data/")) || !path.ends_with(".json"))
        return false;
    // With the required prefix, refusing "/." rules out ".." components, so the file stays inside
    // the scratch directory.
    if (path.find("//") != std::string_view::npos || path.find("/.") != std::string_view::npos) return false;
    // isalnum is undefined for negative values, which a plain char may hold, hence the cast.
    for (char c : path)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == '.'))
            return false;
    return path.size() < 200;
}

// One scratch content directory for the whole fuzzing process, removed at its end.
struct Scratch {
    std::filesystem::path dir;
    Scratch() {
        // The process id keeps fuzzers running side by side out of each other's directory.
        dir =
            std::filesystem::temp_directory_path() / ("cardgame-content-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

}  // namespace

int contentFuzzOne(const std::uint8_t* data, std::size_t size) {
    static Scratch scratch;
    static ClassRegistry classes = [] {
        ClassRegistry c;
        registerGameClasses(c);
        return c;
    }();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string path = "Data/Fuzzed.json";
    std::string_view text = input;
    if (auto newline = input.find('\n');
        newline != std::string_view::npos && usablePath(input.substr(0, newline))) {
        path = std::string(input.substr(0, newline));
        text = input.substr(newline + 1);
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch.dir, ignored);
    std::filesystem::path file = scratch.dir / path;
    std::filesystem::create_directories(file.parent_path());
    files::writeAtomic(file, text);
    log::setConsoleLevel(log::Level::Error);
    std::ostringstream out;
    validateContent(classes, {shippedContentDirectory(), scratch.dir}, out);
    return 0;
}

}  // namespace cg::fuzz
