/*
 * Matches badge objects to the hand by looking them up by name in the scene tree on each call. The
 * update makes the root with its Canvas, and a slot's badge, when first needed; later calls
 * switch, scale and move them. No pointer is kept between calls, so the scene tree is the only
 * state, and shownLastPutMarks reads what the latest update left there.
 */
#include "game/last_put_marks.h"

#include <string>

#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace cg {
namespace {

constexpr const char* kMarksRootName = "LastPutMarks";

GameObject* findMarksRoot(Scene& scene) {
    // A root waiting to be destroyed does not count, since badges added under it would go with it.
    for (GameObject* root : scene.roots())
        if (root->name() == kMarksRootName && !root->isDestroyPending()) return root;
    return nullptr;
}

GameObject& makeMarksRoot(Scene& scene) {
    GameObject& root = scene.createRoot(kMarksRootName);
    Canvas& canvas = root.addBehaviour<Canvas>();
    canvas.sortingOrder = 5;  // over the hand, under the panels and windows
    return root;
}

// A badge: a red square with a white "末", the object named after its slot.
GameObject& badgeFor(GameObject& root, int slot) {
    // The name is the key that finds a slot's badge again, "LastPut2" for slot 2.
    // updateLastPutMarks builds the same string, so the two must change together.
    std::string name = "LastPut" + std::to_string(slot);
    if (GameObject* badge = root.findChild(name)) return *badge;
    GameObject& badge = root.createChild(name);
    badge.addBehaviour<UiImage>().color = Color{0.85f, 0.2f, 0.15f, 1};
    GameObject& label = badge.createChild("Text");
    UiText& text = label.addBehaviour<UiText>();
    text.text = "末";
    text.fontSize = 20;
    // The text's size is its font size times the world y scale: undo the badge's scale.
    label.setLocalScale({1, 1, 1});
    return badge;
}

bool spendsLastEnergy(const SceneController& sc, const NotFloor& card) {
    // With 2 energy left, a card costing 2 or 3 is marked and one costing 1 is not; with none
    // left, no card is marked.
    return sc.putEnergy > 0 && sc.putEnergy <= card.costPutEnergyOnPut;
}

}  // namespace

void updateLastPutMarks(Engine& engine) {
    Scene& scene = engine.activeScene();
    SceneController* sc = SceneController::SC();
    CardsPanel* hand = CardsPanel::Single();
    GameObject* root = findMarksRoot(scene);
    if (!sc || !hand) {
        if (root) root->setActive(false);
        return;
    }
    if (!root) root = &makeMarksRoot(scene);
    root->setActive(true);
    int slots = static_cast<int>(hand->cardGrids.size());
    for (int slot = 0; slot < slots; ++slot) {
        NotFloor* card = hand->getCard(slot);
        bool marked = card && !card->IsThisDestroyed() && card->gameObject().activeInHierarchy() &&
                      spendsLastEnergy(*sc, *card);
        GameObject* existing = root->findChild("LastPut" + std::to_string(slot));
        if (!marked) {
            if (existing) existing->setActive(false);
            continue;
        }
        GameObject& badge = existing ? *existing : badgeFor(*root, slot);
        badge.setActive(true);
        // At the card's top-right corner, a third of its size; it follows a dragged card.
        Vec3 size = card->gameObject().lossyScale();
        Vec3 at = card->gameObject().position();
        float side = 0.34f * size.y;
        badge.setLocalScale({side, side, 1});
        // For a card of size 1 by 1 at (2, 0), side is 0.34 and the badge's centre lands at (2.33,
        // 0.33), so its right and top edges meet the card's at 2.5 and 0.5.
        badge.setPosition({at.x + 0.5f * size.x - 0.5f * side, at.y + 0.5f * size.y - 0.5f * side, at.z});
        if (GameObject* label = badge.findChild("Text")) label->setLocalScale({1 / side, 1 / side, 1});
    }
}

std::vector<const GameObject*> shownLastPutMarks(Engine& engine) {
    std::vector<const GameObject*> shown;
    GameObject* root = findMarksRoot(engine.activeScene());
    if (!root || !root->activeInHierarchy()) return shown;
    for (const GameObject* badge : root->children())
        if (badge->activeInHierarchy()) shown.push_back(badge);
    return shown;
}

}  // namespace cg
