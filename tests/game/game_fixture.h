#pragma once
// A game process over the battle fixture content (tests/fixtures/battle) with its own data root.
#include <filesystem>
#include <memory>

#include "game/game_process.h"
#include "support/temp_dir.h"

namespace cg::test {

std::filesystem::path battleFixtureDir();

// Options for a process over the fixture content, in `data`, seeded and fast.
GameOptions fixtureOptions(const TempDir& data, std::uint64_t seed = 1);

}  // namespace cg::test
