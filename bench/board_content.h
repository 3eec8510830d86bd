#pragma once
// Content written on the fly for the benchmarks that build a board in code: a 6 x 8 stage of
// plain floors, a bare battle root, and whatever pieces and abilities the benchmark adds.
#include <filesystem>
#include <fstream>
#include <string>

namespace cg::bench {

inline constexpr int kColumns = 6;
inline constexpr int kRows = 8;

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A fresh directory under the temporary folder holding "Floor", "Stage" (every cell floored)
// and "BattleRoot".
inline std::filesystem::path writeBoardContent(const std::string& name) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    writeFile(dir / "Prefabs/Floor.json",
              R"({"components": [{"class": "Floor", "prefabName": "Floor"}, {"class": "Collider"}]})");
    std::string floors;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            floors += std::string(floors.empty() ? "" : ",") + R"({"template": "Floor", "position": [)" +
                      std::to_string(x) + ", " + std::to_string(y) + "]}";
    writeFile(
        dir / "Prefabs/Stage.json",
        R"({"components": [{"class": "SceneController", "xColumn": 6, "yRow": 8, "putEnergy": 3, "moveEnergy": 5}],
              "children": [{"name": "Floors", "components": [{"class": "FloorsController"}], "children": [)" +
            floors + R"(]},
                           {"name": "NotFloors", "components": [{"class": "NotFloorsController"}]}]})");
    writeFile(dir / "Prefabs/BattleRoot.json", R"({"components": [{"class": "BattleFieldController"}]})");
    return dir;
}

}  // namespace cg::bench
