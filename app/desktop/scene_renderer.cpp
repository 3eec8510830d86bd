/*
 * Turns the engine's draw items into SDL calls, mapping world coordinates to output pixels on the
 * way. draw paints the bars and background, then goes through the items in order, so later ones
 * cover earlier ones. Textures and upright boxes are drawn at once, while rotated boxes gather as
 * triangles in vertices_ and indices_; flushShapes has to run before any direct drawing of an item
 * and at the end of the frame, or the gathered boxes would land in the wrong layer.
 */
#include "scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine.h"

namespace cg::desktop {

namespace {

// Clamped first, so a value outside 0 to 1 cannot wrap around; 0.5 becomes 127.5 and rounds to
// 128.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_FRect rectAround(Vec2 centre, float width, float height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, TextCache& texts, SpriteImages& sprites)
    : renderer_(renderer), texts_(texts), sprites_(sprites) {}

void SceneRenderer::draw(Engine& engine, const ScreenMapping& mapping) {
    // Drops clipping and blending left from before, so the bars and background replace the
    // previous frame's pixels.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const Viewport& v = mapping.viewport();
    SDL_Rect clip{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
                  static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
    // The bars, unless the layout covers the whole output: filling is most of a software frame.
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    if (clip.x > 0 || clip.y > 0 || clip.w < outputWidth || clip.h < outputHeight) {
        SDL_SetRenderDrawColor(renderer_, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawColor(renderer_, kBackgroundColour.r, kBackgroundColour.g, kBackgroundColour.b, 255);
    SDL_RenderFillRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    collectDrawItems(engine, items_);
    for (const DrawItem& item : items_) {
        if (item.kind == DrawKind::Text)
            drawText(item, mapping);
        else
            drawBox(item, mapping);
    }
    // Rotated boxes at the end of the list are still waiting here, and must be drawn while the
    // clip is in place.
    flushShapes();
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
}

void SceneRenderer::drawBox(const DrawItem& item, const ScreenMapping& mapping) {
    Vec2 centre = mapping.worldToScreen(item.centre);
    float width = item.size.x * mapping.pixelsPerUnit();
    float height = item.size.y * mapping.pixelsPerUnit();
    if (width < 0.5f || height < 0.5f) return;
    SDL_Color colour = toSdl(item.color);
    // Without a picture for the sprite the box becomes a rounded rectangle in the item's colour.
    if (SDL_Texture* art = sprites_.get(*item.sprite)) {
        flushShapes();
        // The texture keeps its last modulation, so both colour and alpha are set on each use.
        SDL_SetTextureColorMod(art, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(art, colour.a);
        SDL_FRect dst = rectAround(centre, width, height);
        // SDL turns clockwise for positive angles and item rotation is counterclockwise, hence the
        // minus sign.
        SDL_RenderCopyExF(renderer_, art, nullptr, &dst, -item.rotation, nullptr, SDL_FLIP_NONE);
        return;
    }
    float radius = std::min(std::min(width, height) * kCornerShare, kMaxCorner * mapping.referenceScale());
    if (item.rotation == 0)
        fillRoundedRect(centre, width, height, radius, colour);
    else
        addRoundedRect(centre, width, height, radius, item.rotation, colour);
}

void SceneRenderer::drawText(const DrawItem& item, const ScreenMapping& mapping) {
    int pixelSize = static_cast<int>(std::lround(item.textHeight * mapping.referenceScale()));
    if (pixelSize < 1) return;
    SDL_Color colour = toSdl(item.color);
    const TextCache::Text* text = texts_.get(*item.text, pixelSize, colour);
    if (!text) return;
    flushShapes();
    SDL_SetTextureAlphaMod(text->texture, colour.a);
    Vec2 centre = mapping.worldToScreen(item.centre);
    // The size comes from the cached text, not from the item's size.
    SDL_FRect dst = rectAround(centre, static_cast<float>(text->width), static_cast<float>(text->height));
    if (item.rotation == 0) {
        // Whole pixels keep glyphs sharp.
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
        SDL_RenderCopyF(renderer_, text->texture, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, text->texture, nullptr, &dst, -item.rotation, nullptr, SDL_FLIP_NONE);
    }
}

// An upright rounded rectangle as horizontal spans: the middle in one rectangle, each row of the
// rounded ends in one more. Filling rectangles is far cheaper than triangles in the software
// renderer, and opaque ones need no blending.
void SceneRenderer::fillRoundedRect(Vec2 centre, float width, float height, float cornerRadius,
                                    SDL_Color colour) {
    flushShapes();
    // Whole pixels, so the spans meet without seams.
    int x0 = static_cast<int>(std::lround(centre.x - width / 2)),
        x1 = static_cast<int>(std::lround(centre.x + width / 2));
    int y0 = static_cast<int>(std::lround(centre.y - height / 2)),
        y1 = static_cast<int>(std::lround(centre.y + height / 2));
    int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    // At most half the shorter side, so the middle rectangle's height cannot turn negative.
    int radius = std::min(static_cast<int>(cornerRadius), std::min(w, h) / 2);
    rects_.clear();
    rects_.push_back({x0, y0 + radius, w, h - 2 * radius});
    for (int row = 0; row < radius; ++row) {
        // dy runs from the arc's centre to the middle of the pixel row. With radius 4, row 0 has
        // dy 3.5 and an inset of 2, while row 3 has dy 0.5 and an inset of 0.
        float dy = static_cast<float>(radius - row) - 0.5f;
        float r = static_cast<float>(radius);
        int inset = static_cast<int>(std::lround(r - std::sqrt(std::max(0.0f, r * r - dy * dy))));
        rects_.push_back({x0 + inset, y0 + row, w - 2 * inset, 1});
        rects_.push_back({x0 + inset, y1 - row - 1, w - 2 * inset, 1});
    }
    SDL_SetRenderDrawBlendMode(renderer_, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRects(renderer_, rects_.data(), static_cast<int>(rects_.size()));
    // The rest of the frame, gathered triangles included, relies on blending being on.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// A triangle fan around the centre: four quarter circles joined by straight edges, rotated
// counterclockwise on screen by `degrees`.
void SceneRenderer::addRoundedRect(Vec2 centre, float width, float height, float radius, float degrees,
                                   SDL_Color colour) {
    constexpr int kSegments = 5;  // per corner
    float halfW = width / 2, halfH = height / 2;
    float angle = degrees * std::numbers::pi_v<float> / 180;
    float c = std::cos(angle), s = std::sin(angle);
    auto vertex = [&](float x, float y) {  // x right, y up, from the centre
        SDL_Vertex out;
        // Rotates, then flips y because screen y grows downwards: at 90 degrees the point (1, 0)
        // ends one pixel above the centre.
        out.position = {centre.x + x * c - y * s, centre.y - (x * s + y * c)};
        out.color = colour;
        out.tex_coord = {0, 0};
        vertices_.push_back(out);
    };
    // Earlier boxes may already be in the batch, so indices count from this box's centre vertex.
    int first = static_cast<int>(vertices_.size());
    vertex(0, 0);
    // Below 1.5 pixels the arcs are left out and the rim is just the four corners.
    if (radius < 1.5f) {
        for (auto [x, y] : {std::pair{halfW, halfH}, {-halfW, halfH}, {-halfW, -halfH}, {halfW, -halfH}})
            vertex(x, y);
    } else {
        const std::pair<float, float> corners[] = {{halfW - radius, halfH - radius},
                                                   {-(halfW - radius), halfH - radius},
                                                   {-(halfW - radius), -(halfH - radius)},
                                                   {halfW - radius, -(halfH - radius)}};
        for (int corner = 0; corner < 4; ++corner)
            for (int i = 0; i <= kSegments; ++i) {
                // Corner 0 covers 0 to 90 degrees, corner 1 the next quarter and so on, matching
                // the order of the arc centres above. Six points each make 24 rim vertices.
                float a = (static_cast<float>(corner) + static_cast<float>(i) / kSegments) *
                          std::numbers::pi_v<float> / 2;
                vertex(corners[corner].first + radius * std::cos(a),
                       corners[corner].second + radius * std::sin(a));
            }
    }
    int rim = static_cast<int>(vertices_.size()) - first - 1;
    for (int i = 0; i < rim; ++i) {
        indices_.push_back(first);
        indices_.push_back(first + 1 + i);
        // The remainder closes the fan: with 24 rim vertices, the last triangle (i = 23) returns
        // to the first one.
        indices_.push_back(first + 1 + (i + 1) % rim);
    }
}

// Draws the gathered triangles in one call and empties the batch; it does nothing when none are
// waiting, so callers need not check.
void SceneRenderer::flushShapes() {
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace cg::desktop
