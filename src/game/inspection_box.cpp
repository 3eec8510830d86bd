/*
 * Shows a text box about the piece under the pointer, or under a press held long enough. Each
 * update picks a target from the pointer state through pieceAt, then calls show or hide. show
 * rebuilds the box only when the piece or its lines differ from what is on display. The box itself
 * is found by its root name in the active scene, so no pointer to it is kept across scene changes.
 */
#include "game/inspection_box.h"

#include <algorithm>

#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "game/piece_inspection.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/pointer_input.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace cg {
namespace {

constexpr const char* kBoxRootName = "InspectionBox";
constexpr int kBoxFontSize = 20;
constexpr float kUnitsPerReferencePixel = CameraView::kDefaultWorldHeight / kReferenceHeight;
// A line is this many columns wide (a Chinese character takes two, a digit or a space one).
constexpr std::size_t kLineCharacters = 44;

// UTF-8 text cut into lines of at most `width` columns.
std::vector<std::string> wrappedLines(const std::string& text, std::size_t width) {
    // Cuts by columns, not bytes or words; the first byte of a character tells its length, and
    // every character longer than one byte counts as two columns. At width 44, 22 Chinese
    // characters fill a line and the next one starts a new line. After 43 digits a Chinese
    // character also moves down, since 43 + 2 is over 44. Empty text gives no line at all.
    std::vector<std::string> out;
    std::string line;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        std::size_t columns = length == 1 ? 1 : 2;
        if (count + columns > width) {
            out.push_back(line);
            line.clear();
            count = 0;
        }
        // substr stops at the end of the text, so a character cut short there is not read past the
        // end.
        line += text.substr(i, length);
        count += columns;
        i += length;
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

GameObject* findBoxRoot(Scene& scene) {
    // A root already marked for destruction is passed over, so it is not taken for the current
    // box.
    for (GameObject* root : scene.roots())
        if (root->name() == kBoxRootName && !root->isDestroyPending()) return root;
    return nullptr;
}

}  // namespace

NotFloor* InspectionBox::pieceAt(Vec2 world) {
    // Climbs from the object hit to its parents, and the nearest piece or floor decides. A
    // destroyed piece ends the search with null; it does not fall through to the floor behind it.
    // A floor stands for the piece on its cell.
    for (GameObject* at = PointerInput::hitTest(world); at; at = at->parent()) {
        if (NotFloor* piece = at->getBehaviour<NotFloor>()) return piece->IsThisDestroyed() ? nullptr : piece;
        if (Floor* floor = at->getBehaviour<Floor>()) {
            SceneController* sc = SceneController::SC();
            NotFloor* piece = sc ? sc->getNotFloor(floor->gridPosition) : nullptr;
            return piece && !piece->IsThisDestroyed() ? piece : nullptr;
        }
    }
    return nullptr;
}

const NotFloor* InspectionBox::shown() const { return shown_.get(); }

void InspectionBox::update(Engine& engine, float seconds, bool pointerInside) {
    const PointerInput& pointer = engine.pointer();
    bool pressed = pointer.isPressed();
    Vec2 at = pointer.position();
    // True only in the first update of a press, so the timer and the cancel mark start afresh once
    // per press.
    if (pressed && !wasPressed_) {
        // Where the press began, even when it moved before this frame saw it.
        pressAt_ = pointer.pressPosition();
        heldFor_ = 0;
        holdCancelled_ = false;
    }
    wasPressed_ = pressed;
    NotFloor* target = nullptr;
    if (!SceneController::SC() || !pointerInside) {
        target = nullptr;
    } else if (pressed) {
        // Until the hold is long enough the target stays null, so pressing hides a box that
        // hovering had opened. Time spent with the pointer outside is not counted.
        heldFor_ += seconds;
        Vec2 moved = at - pressAt_;
        // Compares squares to avoid a root. Once cancelled, the hold stays so until the next
        // press, even if the pointer comes back.
        if (moved.x * moved.x + moved.y * moved.y > kHoldSlack * kHoldSlack) holdCancelled_ = true;
        if (!holdCancelled_ && heldFor_ >= kHoldSeconds) target = pieceAt(pressAt_);
    } else {
        target = pieceAt(at);
    }
    if (target)
        show(engine, *target, at);
    else
        hide(engine);
}

void InspectionBox::show(Engine& engine, NotFloor& piece, Vec2 pointer) {
    std::vector<std::string> lines;
    for (const std::string& line : inspectPiece(piece))
        for (std::string& part : wrappedLines(line, kLineCharacters)) lines.push_back(std::move(part));
    Scene& scene = engine.activeScene();
    GameObject* root = findBoxRoot(scene);
    // The same piece with the same lines: the box stays as it is.
    if (root && shown_.get() == &piece && lines == lines_) return;
    lines_ = std::move(lines);
    shown_ = Weak<NotFloor>(piece);
    // Removed at once, before the new root of the same name is created, so that findBoxRoot meets
    // only one box.
    if (root) engine.destroyImmediate(*root);
    GameObject& box = scene.createRoot(kBoxRootName);
    box.addBehaviour<Canvas>().sortingOrder = 10;  // over the hand's marks

    CameraView view = Camera::currentView();
    // Scales with the height of the view: in a view twice the default height a line is twice as
    // tall in the world and looks the same on screen.
    float lineHeight = 1.35f * kBoxFontSize * kUnitsPerReferencePixel * view.worldHeight /
                       CameraView::kDefaultWorldHeight;
    float width = view.worldWidth() * 0.92f;
    // The extra 0.8 of a line is the margin. Five lines make 5.8 line heights, with the first
    // centred 0.9 below the top edge and the last 0.9 above the bottom edge.
    float height = lineHeight * (static_cast<float>(lines_.size()) + 0.8f);
    // In the half of the view away from the pointer, so the piece stays in sight.
    float top = pointer.y < view.centre.y ? view.centre.y + view.worldHeight * 0.42f
                                          : view.centre.y - view.worldHeight * 0.08f;
    top = std::min(top, view.centre.y + view.worldHeight * 0.5f);
    // Positions are centres, so half the height is taken off; the box grows downwards from its top
    // as lines are added.
    float centreY = top - height / 2;
    box.setPosition({view.centre.x, centreY, 0});

    GameObject& panel = box.createChild("Panel");
    panel.addBehaviour<UiImage>().color = Color{0.08f, 0.09f, 0.13f, 0.92f};
    // The size is set on the panel and not on the box, since scaling the parent would stretch the
    // text lines too.
    panel.setLocalScale({width, height, 1});
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        GameObject& line = box.createChild("Line" + std::to_string(i));
        UiText& text = line.addBehaviour<UiText>();
        text.text = lines_[i];
        text.fontSize = kBoxFontSize;
        // The name line stands out; keyword lines are tinted like keywords.
        if (i == 0) text.color = Color{1, 0.85f, 0.4f, 1};
        else if (lines_[i].rfind("【", 0) == 0) text.color = Color{0.55f, 0.85f, 1, 1};
        float y = height / 2 - lineHeight * (static_cast<float>(i) + 0.9f);
        line.setLocalPosition({0, y, 0});
        // The font size is fixed, so the line itself is scaled to keep pace with lineHeight.
        float scale = view.worldHeight / CameraView::kDefaultWorldHeight;
        line.setLocalScale({scale, scale, 1});
    }
}

// Runs on every update without a target, so it must do no harm when there is no box. Clearing the
// piece and lines drops the record that show compares against.
void InspectionBox::hide(Engine& engine) {
    shown_.reset();
    lines_.clear();
    if (GameObject* root = findBoxRoot(engine.activeScene())) engine.destroyImmediate(*root);
}

}  // namespace cg
