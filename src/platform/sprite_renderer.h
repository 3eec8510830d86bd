#pragma once
// Drawn components: plain data that the front ends read to draw a scene object. The logic sets
// them; nothing in the logic reads pixels.
#include <string>

#include "platform/behaviour.h"
#include "platform/color.h"

namespace cg {

// A sprite on a named sorting layer ("Floor", "NotFloor", "Top", "UI", drawn in that order).
class SpriteRenderer : public Behaviour {
    CG_CLASS(SpriteRenderer, Behaviour)
  public:
    std::string sprite;
    Color color{1, 1, 1, 1};
    std::string sortingLayerName = "NotFloor";
    int sortingOrder = 0;
    static void describe(ClassBuilder<SpriteRenderer>& c) {
        c.field("sprite", &SpriteRenderer::sprite)
            .field("color", &SpriteRenderer::color)
            .field("sortingLayerName", &SpriteRenderer::sortingLayerName)
            .field("sortingOrder", &SpriteRenderer::sortingOrder);
    }
};

// An interface image (panels, hand cards, display copies).
class UiImage : public Behaviour {
    CG_CLASS(UiImage, Behaviour)
  public:
    std::string sprite;
    Color color{1, 1, 1, 1};
    static void describe(ClassBuilder<UiImage>& c) {
        c.field("sprite", &UiImage::sprite).field("color", &UiImage::color);
    }
};

// An interface text.
class UiText : public Behaviour {
    CG_CLASS(UiText, Behaviour)
  public:
    std::string text;
    Color color{1, 1, 1, 1};
    int fontSize = 24;
    static void describe(ClassBuilder<UiText>& c) {
        c.field("text", &UiText::text).field("color", &UiText::color).field("fontSize", &UiText::fontSize);
    }
};

// The root of a group of interface elements. They draw on the canvas's sorting layer and order:
// "UI" (over the board) unless the canvas names another, such as the labels of a piece on "NotFloor".
class Canvas : public Behaviour {
    CG_CLASS(Canvas, Behaviour)
  public:
    std::string sortingLayerName = "UI";
    int sortingOrder = 0;
    static void describe(ClassBuilder<Canvas>& c) {
        c.field("sortingLayerName", &Canvas::sortingLayerName).field("sortingOrder", &Canvas::sortingOrder);
    }
};

}  // namespace cg
