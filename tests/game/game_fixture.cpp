/*
 * Builds the options for a test process from a content directory, a data directory and a seed,
 * through one shared helper, so the three public variants differ only in their content.
 */
#include "game_fixture.h"
#include "support/test_files.h"

namespace cg::test {

namespace {

// Turns fast mode on, which zeroes the battle's animation durations while the process lives.
GameOptions optionsOver(std::filesystem::path content, const TempDir& data, std::uint64_t seed) {
    GameOptions options;
    options.contentDirectories = {std::move(content)};
    options.dataDirectory = data.path();
    options.seed = seed;
    options.fast = true;
    return options;
}

}  // namespace

std::filesystem::path battleFixtureDir() {
    return fixtureDir("battle");
}

GameOptions fixtureOptions(const TempDir& data, std::uint64_t seed) {
    return optionsOver(battleFixtureDir(), data, seed);
}

GameOptions shippedOptions(const TempDir& data, std::uint64_t seed) {
    return optionsOver(sourceDir() / "content", data, seed);
}

GameOptions playFixtureOptions(const TempDir& data, std::uint64_t seed) {
    return optionsOver(fixtureDir("play"), data, seed);
}

}  // namespace cg::test
