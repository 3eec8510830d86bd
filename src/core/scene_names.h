#pragma once
// The names of the two scenes.
#include <string_view>

namespace cg {

struct SceneNames {
    static constexpr std::string_view Main = "Main";    // the battle
    static constexpr std::string_view Start = "Start";  // the main menu
};

}  // namespace cg
