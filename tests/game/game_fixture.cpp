#include "game_fixture.h"

#include <cstdlib>

namespace cg::test {

std::filesystem::path battleFixtureDir() {
    const char* root = std::getenv("CARDGAME_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/fixtures/battle";
}

GameOptions fixtureOptions(const TempDir& data, std::uint64_t seed) {
    GameOptions options;
    options.contentDirectories = {battleFixtureDir()};
    options.dataDirectory = data.path();
    options.seed = seed;
    options.fast = true;
    return options;
}

}  // namespace cg::test
