// Runs the content and driver fuzz entries over their seed corpora (the inputs that once crashed
// among them), so the sanitizer build checks them without clang.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/content_fuzz_entry.h"
#include "game/drive_fuzz_entry.h"
#include "platform/files.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

std::vector<std::string> seeds(const char* corpus) {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir() / "fuzz" / "corpus" / corpus))
        if (entry.is_regular_file()) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(*files::read(p));
    return out;
}

template <class Run>
void runAll(const char* corpus, Run run) {
    std::vector<std::string> inputs = seeds(corpus);
    ASSERT_FALSE(inputs.empty());
    for (const std::string& input : inputs)
        run(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

TEST(GameFuzzSeedsTest, ContentSeedsLoadOrReportProblems) {
    runAll("content", fuzz::contentFuzzOne);
}

TEST(GameFuzzSeedsTest, DriverSeedsAreAnsweredLineByLine) {
    runAll("drive", fuzz::driveFuzzOne);
}

}  // namespace
}  // namespace cg::test
