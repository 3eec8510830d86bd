#pragma once
// Names of the messages sent down the scene tree to behaviours that listen for them.
#include <string_view>

namespace cg {

struct ListenerMethodNames {
    // Sent with the wave event to every behaviour under the battle root when the wave changes.
    static constexpr std::string_view OnWaveChange = "OnWaveChange";
};

}  // namespace cg
