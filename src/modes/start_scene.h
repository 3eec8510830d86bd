#pragma once
// The "Start" scene: its application controller and the menu (MainMenuPanel). The menu's scene
// objects, for the front ends and the driver's `button`: "Continue" (继续游戏), "NewRun"
// (开始冒险), the win count "WinTimes" and the hint container "Hints".
namespace cg {

class Scene;

void buildStartScene(Scene& scene);

}  // namespace cg
