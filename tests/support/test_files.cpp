/*
 * Resolves fixture paths from an environment variable and writes test content to disk.
 */
#include "support/test_files.h"

#include <cstdlib>
#include <fstream>

namespace cg::test {

std::filesystem::path sourceDir() {
    const char* root = std::getenv("CARDGAME_SOURCE_DIR");
    return root ? root : ".";
}

std::filesystem::path fixtureDir(std::string_view name) {
    return sourceDir() / "tests/fixtures" / name;
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Opening truncates an older file; the temporary stream closes when the statement ends.
    std::ofstream(file) << text;
}

}  // namespace cg::test
