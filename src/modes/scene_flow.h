#pragma once
// SceneFlow: the navigation between the two scenes, "Start" (the menu) and "Main" (the battle).
// Each operation records what the battle scene must build (the battle root template, the map,
// the snapshot file to restore, the start relic) and then asks the transition (Interlude) for
// the scene. The values it records live in the battle classes that read them
// (InstantiateStage::StagePrefab, BattleFieldController::SelectMap, ::ReloadFilePath,
// ::StartRelicPrefabName); each is read by the next battle scene.
#include <functional>
#include <optional>
#include <utility>
#include <string>

namespace cg {

class Template;

struct SceneFlow {
    // The rogue run's first map, and the battle root its maps use unless a map names its own.
    static constexpr const char* kRogueFirstMap = "RogueMap_Theme1_Chapter1_Stage1";
    static constexpr const char* kRogueBattleRoot = "Stage_Rogue";
    // The hint after a snapshot could not be restored.
    static constexpr const char* kRestoreFailedWord = "因未知原因,存档无法读取";

    // The map and battle root a new run starts with; unset: the rogue run's first map under
    // "Stage_Rogue" (the game sets it for content without the rogue run).
    static inline std::function<std::pair<std::string, std::string>()> newRunTarget;

    // A new battle on `map` under the battle root `root`, with the start relic (optional).
    static void gotoMainScene(const Template& map, const Template& root,
                              const std::optional<std::string>& startRelicPrefabName);
    // A new battle on the map template of that name, under the root its controller names, else
    // "Stage_Rogue". A name without a map template is a GameError.
    static void gotoRogue(const std::string& mapName, const std::optional<std::string>& startRelicPrefabName);
    // A new battle on newRunTarget's map (under its root unless the map names its own).
    static void gotoNewRun(const std::optional<std::string>& startRelicPrefabName);
    // The tutorial stage of that template name (it carries its own map); it always starts anew.
    static void gotoGuide(const std::string& guidePrefabName);
    static void gotoGuide(int guideOrder) { gotoGuide("Stage_Guide" + std::to_string(guideOrder)); }
    // Continues the saved battle: the tutorial stage left last, else the battle in the
    // battlefield file (its own record names its map and battle root). A file that cannot be read
    // or names what the content lacks takes the failure path at once: a warning, the file
    // deleted, the forced return to "Start" with the hint kRestoreFailedWord.
    static void continueGame();
    // The battle scene loaded again with the choices already recorded (restart from a snapshot).
    static void reloadBattleScene();
    static void gotoStartScene();
    // Replaces a running transition; the leave word is shown as a hint after arrival.
    static void gotoStartScene_Force(const std::string& leaveWord = "");
    // The last saved stage is a tutorial stage.
    static bool IsGuideArchiveExist();
    // What the continue button offers: a tutorial stage to enter or a battlefield file.
    static bool IsContinueAvailable();

    // Set by the operations that start a new battle: once its stage lives, the battle scene starts
    // it (gameStart). Cleared when consumed and by the continue and restart paths.
    static inline bool startOnArrival = false;
};

}  // namespace cg
