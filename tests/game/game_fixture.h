#pragma once
// Options for a game process over test content, with its own data root: the battle fixture content
// (tests/fixtures/battle), the play fixture (tests/fixtures/play) or the shipped content (content/).
#include <filesystem>
#include <memory>

#include "game/game_process.h"
#include "support/temp_dir.h"

namespace cg::test {

std::filesystem::path battleFixtureDir();

// Options for a process over the fixture content, in `data`, seeded and fast.
GameOptions fixtureOptions(const TempDir& data, std::uint64_t seed = 1);
// The same over the shipped content/.
GameOptions shippedOptions(const TempDir& data, std::uint64_t seed = 7);
// The same over the dressed play fixture (tests/fixtures/play), as the front ends' tests play it.
GameOptions playFixtureOptions(const TempDir& data, std::uint64_t seed = 3);

// The driver's request that enters the shipped first map.
inline constexpr const char* kFirstMapBattle =
    R"({"cmd":"battle","map":"RogueMap_Theme1_Chapter1_Stage1","stage":"Stage_Rogue"})";

}  // namespace cg::test
