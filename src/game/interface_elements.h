#pragma once
// The interface as the driver reports it: every active interface element of the active scenes
// (the battle scene, then the persistent one), in tree order. An interface element is an object
// at or under a Canvas; the labels of pieces and floors are left out (the state reports those
// values). docs/DRIVER.md lists the keys.
#include <nlohmann/json.hpp>

namespace cg {

class Engine;

nlohmann::json interfaceElements(Engine& engine);

}  // namespace cg
