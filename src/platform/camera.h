#pragma once
// Camera: the orthographic view the front ends draw through. A camera shows `worldHeight` world
// units from bottom to top around its object's world position; the width follows the aspect of
// the portrait layout (540 x 960 reference pixels). World y points up, pixel y points down.
//
// The front ends letterbox the layout into their output, then map world points to pixels (and the
// pointer back to the world) through a ScreenMapping. Sizes given in reference pixels (font sizes)
// scale with the letterboxed height, so a layout looks the same in any window.
#include "platform/behaviour.h"
#include "platform/vec.h"

namespace cg {

inline constexpr float kReferenceWidth = 540;
inline constexpr float kReferenceHeight = 960;
inline constexpr float kReferenceAspect = kReferenceWidth / kReferenceHeight;

// A rectangle of output pixels: left, top, width, height.
struct Viewport {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend constexpr bool operator==(Viewport, Viewport) = default;
};

// The largest rectangle of the given aspect (width / height) centred in an output; what is left
// on both sides (or above and below) are the bars.
Viewport letterbox(float outputWidth, float outputHeight, float aspect = kReferenceAspect);

struct CameraView {
    static constexpr float kDefaultWorldHeight = 16;
    Vec2 centre{0, 0};
    float worldHeight = kDefaultWorldHeight;
    float worldWidth() const { return worldHeight * kReferenceAspect; }
};

// World points to pixels of a viewport and back.
class ScreenMapping {
  public:
    ScreenMapping(CameraView view, Viewport viewport);
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 pixel) const;
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Output pixels per reference pixel.
    float referenceScale() const { return viewport_.height / kReferenceHeight; }
    const CameraView& view() const { return view_; }
    const Viewport& viewport() const { return viewport_; }

  private:
    CameraView view_;
    Viewport viewport_;
    float pixelsPerUnit_;
};

class Camera : public Behaviour {
    CG_CLASS(Camera, Behaviour)
  public:
    float worldHeight = CameraView::kDefaultWorldHeight;

    // Centred on the object's world position.
    CameraView view() const;
    // The camera the front ends draw through: the first active and enabled camera of the active
    // scene, else of the persistent scene; nullptr when there is none.
    static Camera* current();
    // The current camera's view, or the default view (centre 0, 0) when there is none.
    static CameraView currentView();

    static void describe(ClassBuilder<Camera>& c) { c.field("worldHeight", &Camera::worldHeight); }
};

}  // namespace cg
