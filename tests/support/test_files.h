#pragma once
// Where the tests find the source tree's files, and writing small content files for a test.
#include <filesystem>
#include <string>
#include <string_view>

namespace cg::test {

// The source root: CARDGAME_SOURCE_DIR (ctest sets it), else the working directory.
std::filesystem::path sourceDir();
// tests/fixtures/<name> under the source root.
std::filesystem::path fixtureDir(std::string_view name);
// Writes the text to the file, making its folders first.
void writeFile(const std::filesystem::path& file, const std::string& text);

}  // namespace cg::test
