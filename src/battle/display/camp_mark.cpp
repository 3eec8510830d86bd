/*
 * Builds the frame from four stretched sprites under one named child of the piece, and takes the
 * presence of that child as the sign that the piece is already marked.
 */
#include "battle/display/camp_mark.h"

#include "platform/game_object.h"
#include "platform/sprite_renderer.h"

namespace cg {

std::optional<Color> campMarkColor(Camps camp) {
    switch (camp) {
        case Camps::Enemy: return Color{0.90f, 0.22f, 0.20f, 1};
        case Camps::Player: return Color{0.25f, 0.55f, 0.95f, 1};
        case Camps::Neutrality: return std::nullopt;
    }
    // Reached only by a value outside the listed camps, which gets no mark.
    return std::nullopt;
}

void addCampMark(GameObject& piece, Camps camp) {
    const std::optional<Color> color = campMarkColor(camp);
    if (!color || piece.findChild(kCampMarkName)) return;
    // Just outside the piece's 0.84 appearance, inside its 0.9 collider.
    constexpr float kHalf = 0.445f;
    constexpr float kThickness = 0.05f;
    // The extra thickness closes the corners: 2 * 0.445 + 0.05 = 0.94, so a bar reaches 0.47 from
    // the centre, which is also the outer edge of its neighbours (0.445 + 0.025).
    constexpr float kLength = 2 * kHalf + kThickness;
    GameObject& mark = piece.createChild(kCampMarkName);
    struct Bar {
        const char* name;
        float x, y, width, height;
    };
    const Bar bars[] = {{"Top", 0, kHalf, kLength, kThickness},
                        {"Bottom", 0, -kHalf, kLength, kThickness},
                        {"Left", -kHalf, 0, kThickness, kLength},
                        {"Right", kHalf, 0, kThickness, kLength}};
    for (const Bar& bar : bars) {
        GameObject& side = mark.createChild(bar.name);
        side.setLocalPosition({bar.x, bar.y, 0});
        side.setLocalScale({bar.width, bar.height, 1});
        side.addBehaviour<SpriteRenderer>().color = *color;
    }
}

}  // namespace cg
