/*
 * Flattens the scene trees into a sorted list of draw items, and works out the layer and order of
 * a single object for the pointer. The tree walk appends depth first, so the stable sort can fall
 * back on tree order between equal keys. Both paths place interface elements through interfaceKey,
 * which keeps their order the same in each. Items point at strings inside the components, so a
 * list is good only while those components live.
 */
#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/trail_renderer.h"

namespace cg {

int sortingLayerIndex(std::string_view name) {
    if (name == "NotFloor") return 1;
    if (name == "Top") return 2;
    if (name == "UI") return kUiLayer;
    return 0;
}

namespace {

// Layer and order of an interface element on `o`.
void interfaceKey(const GameObject& o, DrawItem& item) {
    item.layer = kUiLayer;
    item.order = 0;
    // The canvas is looked for first, so it wins even over a sprite nearer to the element.
    if (auto canvas = o.getBehaviourInParent<Canvas>()) {
        item.layer = sortingLayerIndex(canvas->sortingLayerName);
        item.order = canvas->sortingOrder;
        return;
    }
    if (auto sprite = o.getBehaviourInParent<SpriteRenderer>()) {
        item.layer = sortingLayerIndex(sprite->sortingLayerName);
        item.order = sprite->sortingOrder;
    }
}

void placeBox(const GameObject& o, DrawItem& item) {
    Vec3 scale = o.lossyScale();
    item.centre = o.position().xy();
    // A mirrored object has a negative scale; without abs, collect would drop it as having no
    // size.
    item.size = {std::abs(scale.x), std::abs(scale.y)};
    item.rotation = o.rotation();
}

// A trail's points, oldest (faintest, smallest) first.
void collectTrail(const TrailRenderer& trail, std::vector<DrawItem>& out) {
    const int layer = sortingLayerIndex(trail.sortingLayerName);
    for (const TrailRenderer::Point& p : trail.points()) {
        // The share left scales both alpha and width: with 0.5 left, a width of 0.4 and an alpha
        // of 0.8 give a size of 0.2 and an alpha of 0.4.
        const float left = trail.remaining(p);
        DrawItem item;
        item.source = &trail;
        item.kind = DrawKind::Sprite;
        item.sprite = &trail.sprite;
        item.color = trail.color;
        item.color.a *= left;
        item.layer = layer;
        item.order = trail.sortingOrder;
        item.centre = p.at;
        item.size = {trail.width * left, trail.width * left};
        if (item.color.a > 0 && item.size.x > 0) out.push_back(item);
    }
}

void collect(const GameObject& o, std::vector<DrawItem>& out) {
    // An inactive object hides its whole subtree, so activeSelf is enough on the way down.
    if (!o.activeSelf()) return;
    for (auto& b : o.behaviours()) {
        if (!b->enabled()) continue;
        if (auto trail = dynamic_cast<const TrailRenderer*>(b.get())) {
            collectTrail(*trail, out);
            continue;
        }
        DrawItem item;
        item.source = b.get();
        if (auto s = dynamic_cast<const SpriteRenderer*>(b.get())) {
            item.kind = DrawKind::Sprite;
            item.sprite = &s->sprite;
            item.color = s->color;
            item.layer = sortingLayerIndex(s->sortingLayerName);
            item.order = s->sortingOrder;
            placeBox(o, item);
        } else if (auto image = dynamic_cast<const UiImage*>(b.get())) {
            item.kind = DrawKind::Image;
            item.sprite = &image->sprite;
            item.color = image->color;
            interfaceKey(o, item);
            placeBox(o, item);
        } else if (auto text = dynamic_cast<const UiText*>(b.get())) {
            if (text->text.empty() || text->fontSize <= 0) continue;
            item.kind = DrawKind::Text;
            item.text = &text->text;
            item.color = text->color;
            interfaceKey(o, item);
            item.centre = o.position().xy();
            // Font size 24 under a world y scale of -0.5 gives a height of 12.
            item.textHeight = static_cast<float>(text->fontSize) * std::abs(o.lossyScale().y);
            item.rotation = o.rotation();
        } else {
            continue;
        }
        if (item.color.a <= 0) continue;
        // Text carries no size, so it is tested by its height instead.
        if (item.kind != DrawKind::Text && (item.size.x <= 0 || item.size.y <= 0)) continue;
        if (item.kind == DrawKind::Text && item.textHeight <= 0) continue;
        out.push_back(item);
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) collect(o.child(i), out);
}

// The first enabled behaviour of kind T on `o` or below it, on active objects, depth first.
template <typename... T>
const Behaviour* firstDrawn(const GameObject& o) {
    if (!o.activeSelf()) return nullptr;
    for (auto& b : o.behaviours())
        if (b->enabled() && (dynamic_cast<const T*>(b.get()) || ...)) return b.get();
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (const Behaviour* found = firstDrawn<T...>(o.child(i))) return found;
    return nullptr;
}

}  // namespace

// firstDrawn looks at enabled and active only, not at alpha or size, so a fully transparent sprite
// still gives a key.
DrawKey drawKeyOf(const GameObject& object) {
    if (auto sprite = static_cast<const SpriteRenderer*>(firstDrawn<SpriteRenderer>(object)))
        return {sortingLayerIndex(sprite->sortingLayerName), sprite->sortingOrder};
    if (const Behaviour* element = firstDrawn<UiImage, UiText>(object)) {
        DrawItem item;
        // Placed from the element's own object, which may lie deep below `object`, so it gets the
        // same key as in the draw list.
        interfaceKey(element->gameObject(), item);
        return {item.layer, item.order};
    }
    return {};
}

void collectDrawItems(Engine& engine, std::vector<DrawItem>& out) {
    out.clear();
    for (Scene* scene : {&engine.persistentScene(), &engine.activeScene()})
        for (std::size_t i = 0; i < scene->rootCount(); ++i) collect(scene->root(i), out);
    std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
        // Layer decides before order: layer 1 with order 5 draws before layer 2 with order -1.
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order < b.order;
    });
}

}  // namespace cg
