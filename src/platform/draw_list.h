#pragma once
// The draw list: what the front ends draw this frame, in draw order. It walks the persistent
// scene, then the active scene, depth first in child order, behaviours in attach order, and keeps
// the drawn components (SpriteRenderer, UiImage, UiText, each point of a TrailRenderer) that are enabled, on
// active objects and not fully transparent. The list is sorted by sorting layer ("Floor", "NotFloor", "Top",
// "UI"), then sorting order, then that tree order.
//
// Interface elements under a Canvas draw on the canvas's layer and order ("UI", 0 by default). Elsewhere they
// draw with the nearest sprite of their object or an ancestor (a label on a piece sits on the piece's layer,
// right after it), or on the "UI" layer when there is none.
//
// Sizes: a sprite or image is a unit square scaled by its object's world scale; a text's height is
// its font size (reference pixels) times its object's world y scale.
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/vec.h"

namespace cg {

class Behaviour;
class Engine;
class GameObject;

enum class DrawKind { Sprite, Image, Text };

struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    const Behaviour* source = nullptr;
    const std::string* sprite = nullptr;  // Sprite and Image
    const std::string* text = nullptr;    // Text
    Color color;
    Vec2 centre;           // world
    Vec2 size;             // world units (Sprite, Image)
    float textHeight = 0;  // reference pixels (Text)
    float rotation = 0;    // degrees, counterclockwise
    int layer = 0;
    int order = 0;
};

// The index of a sorting layer by name; an unknown name draws with "Floor".
int sortingLayerIndex(std::string_view name);
inline constexpr int kUiLayer = 3;

// Fills `out` (cleared first) with this frame's draw list.
void collectDrawItems(Engine& engine, std::vector<DrawItem>& out);

// Where an object stands in the draw order, for the pointer to find the topmost object: the
// layer and order of the first sprite on the object or below it (depth first, enabled, on active
// objects), else of its first interface element placed as above, else the lowest (layer "Floor",
// order 0). Between equal keys the later in tree order is on top, as in the draw list.
struct DrawKey {
    int layer = 0;
    int order = 0;
};
DrawKey drawKeyOf(const GameObject& object);

}  // namespace cg
