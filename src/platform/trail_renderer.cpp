/*
 * Each update ages the remembered points, drops the expired ones and then records the present
 * position. Points are appended at the back and age equally, which keeps the list oldest first.
 */
#include "platform/trail_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace cg {

CG_DEFINE_CLASS(TrailRenderer)

void TrailRenderer::describe(ClassBuilder<TrailRenderer>& c) {
    c.field("sprite", &TrailRenderer::sprite)
        .field("color", &TrailRenderer::color)
        .field("time", &TrailRenderer::time)
        .field("width", &TrailRenderer::width)
        .field("sortingLayerName", &TrailRenderer::sortingLayerName)
        .field("sortingOrder", &TrailRenderer::sortingOrder);
}

void TrailRenderer::update() {
    const float dt = Engine::get().deltaTime();
    // Ageing comes before the append, so a new point is first seen with age 0.
    for (Point& p : points_) p.age += dt;
    std::erase_if(points_, [this](const Point& p) { return p.age >= time; });

    // A point where the object is now, unless it stands where the newest one is.
    const Vec2 at = gameObject().position().xy();
    constexpr float kMinStep = 0.02f;
    bool moved = points_.empty() || std::abs(points_.back().at.x - at.x) > kMinStep ||
                 std::abs(points_.back().at.y - at.y) > kMinStep;
    // Without a parent no points are added, so the trail can only shrink, and the line below
    // destroys the object once it is empty.
    if (moved && gameObject().parent()) points_.push_back({at, 0});

    if (points_.empty() && !gameObject().parent()) Engine::get().destroy(gameObject());
}

}  // namespace cg
