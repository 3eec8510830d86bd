/*
 * Builds the menu scene as three root objects: the game controller, the camera, and a canvas that
 * carries the menu panel. Everything visible hangs under the canvas, placed in the same world
 * units as the camera's view. The panel is added before the buttons because each button stores a
 * weak reference to it together with the name of the operation to call.
 */
#include "modes/start_scene.h"

#include "events/game_controller.h"
#include "modes/main_menu_panel.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/pointer_input.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace cg {
namespace {

// The portrait layout of the battle: 14 world units high around (2.5, 3.4).
constexpr Vec3 kCentre{2.5f, 3.4f, 0};

UiText& addText(GameObject& parent, const char* name, Vec3 position, std::string text, int fontSize,
                Color color) {
    GameObject& object = parent.createChild(name);
    object.setPosition(position);
    UiText& label = object.addBehaviour<UiText>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

// The collider and the click handler sit on the button object itself, while the background and the
// label are its children. The label receives the same position as the button, not an offset from
// it.
void addButton(GameObject& menu, MainMenuPanel& panel, const char* name, const char* operation, Vec3 position,
               std::string label, Color back) {
    constexpr Vec2 kSize{3.6f, 0.8f};
    GameObject& button = menu.createChild(name);
    button.setPosition(position);
    button.addBehaviour<Collider>().size = kSize;
    Button& press = button.addBehaviour<Button>();
    // The target is held weakly, so a button does not keep the panel alive. The operation is given
    // by name, so renaming it on the panel means changing the string passed in here too.
    press.onClick.calls.push_back({Weak<Object>(&panel), Symbol(operation), {}});
    GameObject& image = button.createChild("Back");
    // Only the background child is scaled to the button size; scaling the button would also affect
    // the label beneath it.
    image.setLocalScale({kSize.x, kSize.y, 1});
    image.addBehaviour<UiImage>().color = back;
    addText(button, "Label", position, std::move(label), 24, Color{0.96f, 0.95f, 0.91f, 1});
}

}  // namespace

void buildStartScene(Scene& scene) {
    scene.createRoot("GameController").addBehaviour<GameController>();
    GameObject& camera = scene.createRoot("Camera");
    camera.setPosition(kCentre);
    camera.addBehaviour<Camera>().worldHeight = 14;

    GameObject& menu = scene.createRoot("MainMenu");
    menu.addBehaviour<Canvas>();
    MainMenuPanel& panel = menu.addBehaviour<MainMenuPanel>();
    GameObject& shade = menu.createChild("Back");
    shade.setPosition(kCentre);
    // As high as the camera's view, and 7.875 = 14 * 9 / 16 wide, which fills a 9:16 portrait
    // screen.
    shade.setLocalScale({7.875f, 14, 1});
    shade.addBehaviour<UiImage>().color = Color{0.11f, 0.13f, 0.19f, 1};
    const Color light{0.96f, 0.95f, 0.91f, 1};
    addText(menu, "Title", {2.5f, 7.2f, 0}, "卡牌战棋", 56, light);
    addText(menu, "WinTimes", {2.5f, 6.2f, 0}, "", 22, Color{0.79f, 0.54f, 0.18f, 1});
    addButton(menu, panel, "Continue", "continueGame", {2.5f, 3.9f, 0}, "继续游戏", Color{0.79f, 0.54f, 0.18f, 1});
    addButton(menu, panel, "NewRun", "gotoRogue", {2.5f, 2.8f, 0}, "开始冒险", Color{0.31f, 0.35f, 0.45f, 1});
    GameObject& hints = menu.createChild("Hints");
    hints.setPosition({2.5f, 1.2f, 0});
}

}  // namespace cg
