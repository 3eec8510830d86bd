#pragma once
// Where the benchmarks find the source tree's content and fixtures.
#include <cstdlib>
#include <filesystem>

namespace cg::bench {

// The source root: CARDGAME_SOURCE_DIR, else the working directory.
inline std::filesystem::path sourceDir() {
    const char* root = std::getenv("CARDGAME_SOURCE_DIR");
    return root ? root : ".";
}

}  // namespace cg::bench
