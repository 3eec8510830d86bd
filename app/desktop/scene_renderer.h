#pragma once
// Draws the scenes of an engine through a screen mapping: the bars black, the letterboxed layout
// on its background, then the draw list (platform/draw_list.h) clipped to the layout. Sprites and
// interface images are rounded rectangles of their colour unless their sprite has art; texts use
// the text cache. Upright shapes are filled as rectangles; turned ones as triangles, batched while they come
// in a row.
#include <SDL.h>

#include <vector>

#include "platform/camera.h"
#include "platform/draw_list.h"
#include "sprite_images.h"
#include "text_cache.h"

namespace cg {
class Engine;
}

namespace cg::desktop {

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, TextCache& texts, SpriteImages& sprites);
    void draw(Engine& engine, const ScreenMapping& mapping);
    std::size_t lastItemCount() const { return items_.size(); }

    static constexpr SDL_Color kBarColour{0, 0, 0, 255};
    static constexpr SDL_Color kBackgroundColour{24, 28, 38, 255};

  private:
    void drawBox(const DrawItem& item, const ScreenMapping& mapping);
    void drawText(const DrawItem& item, const ScreenMapping& mapping);
    void fillRoundedRect(Vec2 centre, float width, float height, float cornerRadius, SDL_Color colour);
    void addRoundedRect(Vec2 centre, float width, float height, float radius, float degrees,
                        SDL_Color colour);
    void flushShapes();

    SDL_Renderer* renderer_;
    TextCache& texts_;
    SpriteImages& sprites_;
    std::vector<DrawItem> items_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> rects_;
    static constexpr float kCornerShare = 0.16f;  // corner radius per shorter side,
    static constexpr float kMaxCorner = 14;       // at most this many reference pixels
};

}  // namespace cg::desktop
