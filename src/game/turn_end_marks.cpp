/*
 * Works out each frame, from the pointer alone, whether the preview is wanted, and touches the
 * scene's objects only when that answer changes. The button and the marks are two roots in the
 * active scene that are found again by name, so no pointer to them is kept between frames. What is
 * kept is the shown state, the previous press state and whether the current press began on a
 * piece. Those flags must be updated once a frame, as a press is recognised by comparing two
 * frames.
 */
#include "game/turn_end_marks.h"

#include <algorithm>
#include <string>

#include "battle/floor.h"
#include "battle/scene_controller.h"
#include "catalogue/preview/turn_end_preview.h"
#include "game/inspection_box.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/pointer_input.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace cg {
namespace {

constexpr const char* kButtonRootName = "TurnEndPreviewButton";
constexpr const char* kMarksRootName = "TurnEndPreview";

// A root waiting for destruction is passed over, so the caller never takes up an object that is
// about to vanish. With several matches the first one wins.
GameObject* findNamedRoot(Scene& scene, const char* name) {
    for (GameObject* root : scene.roots())
        if (root->name() == name && !root->isDestroyPending()) return root;
    return nullptr;
}

// The button at the header's top-left, opposite the pause button. Its collider takes the press,
// so holding it reaches nothing behind.
GameObject& previewButton(Scene& scene) {
    if (GameObject* button = findNamedRoot(scene, kButtonRootName)) return *button;
    GameObject& root = scene.createRoot(kButtonRootName);
    root.addBehaviour<Canvas>();
    CameraView view = Camera::currentView();
    GameObject& button = root.createChild("预览");
    button.addBehaviour<UiImage>().color = Color{0.25f, 0.3f, 0.42f, 1};
    button.addBehaviour<Collider>();
    button.setLocalScale({1.5f, 0.8f, 1});
    // For a unit-sized image the scale makes the button 1.5 by 0.8, so its left edge lies 0.95 -
    // 0.75 = 0.2 inside the view and its top edge 0.55 - 0.4 = 0.15 below the view's top.
    button.setPosition({view.centre.x - view.worldWidth() / 2 + 0.95f, view.centre.y + view.worldHeight / 2 - 0.55f, 0});
    GameObject& label = button.createChild("Text");
    label.addBehaviour<UiText>().text = "预览";
    label.getBehaviour<UiText>()->fontSize = 22;
    // Undoes the parent's scale, 1.5 * (1 / 1.5) = 1, so the text is not stretched with the
    // button.
    label.setLocalScale({1 / 1.5f, 1 / 0.8f, 1});
    return root;
}

}  // namespace

void TurnEndMarks::update(Engine& engine) {
    Scene& scene = engine.activeScene();
    SceneController* sc = SceneController::SC();
    // Stays false without a scene controller, so leaving the battle also clears the marked cells.
    bool want = false;
    if (sc) {
        GameObject& root = previewButton(scene);
        const PointerInput& pointer = engine.pointer();
        // Whether the press began on a piece or a card, told at its first frame: a dragged card
        // leaves the press's place with the pointer.
        if (pointer.isPressed() && !wasPressed_)
            pressOnPiece_ = InspectionBox::pieceAt(pointer.pressPosition()) != nullptr;
        wasPressed_ = pointer.isPressed();
        if (pointer.isPressed()) {
            Vec2 moved = pointer.position() - pointer.pressPosition();
            // Compares squared lengths, which needs no root; a move of exactly the threshold is
            // not yet a drag.
            bool dragging = moved.x * moved.x + moved.y * moved.y >
                            PointerInput::kDragThreshold * PointerInput::kDragThreshold;
            // Tests where the press began, not where the pointer is now, so sliding off the button
            // keeps the preview up until release.
            GameObject* pressed = PointerInput::hitTest(pointer.pressPosition());
            bool onButton = pressed && pressed->isChildOf(root);
            want = onButton || (dragging && pressOnPiece_);
        }
    }
    // The preview is computed once, when it starts to show, and stays as it was until it is
    // hidden.
    if (want == showing_) return;
    showing_ = want;
    if (GameObject* old = findNamedRoot(scene, kMarksRootName)) engine.destroyImmediate(*old);
    cells_.clear();
    if (!showing_) return;

    TurnEndPreview preview = previewTurnEnd();
    GameObject& root = scene.createRoot(kMarksRootName);
    root.addBehaviour<Canvas>().sortingOrder = 4;  // over the board, under the hand's marks
    for (const ForetoldStrike& strike : preview.strikes) {
        // Several strikes on one cell give one mark; stacked translucent images would look darker.
        // A cell without a floor is still listed in cells_, only not drawn.
        if (std::find(cells_.begin(), cells_.end(), strike.to) != cells_.end()) continue;
        cells_.push_back(strike.to);
        Floor* floor = sc->getFloor(strike.to);
        if (!floor) continue;
        GameObject& mark = root.createChild("Attacked");
        mark.addBehaviour<UiImage>().color = Color{0.9f, 0.15f, 0.1f, 0.45f};
        Vec3 at = floor->gameObject().position();
        Vec3 size = floor->gameObject().lossyScale();
        mark.setPosition({at.x, at.y, 0});
        mark.setLocalScale({size.x * 0.9f, size.y * 0.9f, 1});
    }
    // The lines besides the strikes themselves, which the marked cells show.
    std::vector<std::string> lines = preview.lines();
    if (!preview.strikes.empty() && lines.size() > preview.strikes.size()) {
        lines.erase(lines.begin() + 1, lines.begin() + 1 + static_cast<std::ptrdiff_t>(preview.strikes.size()));
        lines.insert(lines.begin() + 1, "  红色格子: 将被攻击");
    }
    CameraView view = Camera::currentView();
    float lineHeight = 0.42f;
    // With 4 lines the panel is 0.42 * 4.6 = 1.932 high. The first line sits 0.336 below the top
    // and the last 1.596 below it, which leaves 0.336 at the bottom as well.
    float height = lineHeight * (static_cast<float>(lines.size()) + 0.6f);
    GameObject& panel = root.createChild("Summary");
    panel.addBehaviour<UiImage>().color = Color{0.08f, 0.09f, 0.13f, 0.92f};
    float top = view.centre.y + view.worldHeight / 2 - 1.1f;
    panel.setPosition({view.centre.x, top - height / 2, 0});
    panel.setLocalScale({view.worldWidth() * 0.94f, height, 1});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        GameObject& line = root.createChild("Line" + std::to_string(i));
        UiText& text = line.addBehaviour<UiText>();
        text.text = lines[i];
        text.fontSize = 18;
        if (i == 0) text.color = Color{1, 0.85f, 0.4f, 1};
        line.setPosition({view.centre.x, top - lineHeight * (static_cast<float>(i) + 0.8f), 0});
    }
}

}  // namespace cg
