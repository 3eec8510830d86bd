/*
 * Fits the layout into an output and converts between world points and pixels. A viewport from
 * letterbox and a view from the current Camera go into a ScreenMapping, which works out one scale
 * from their heights. The mapping keeps copies of both, so a resize or a moved camera needs a new
 * one.
 */
#include "platform/camera.h"

#include <algorithm>

#include "platform/engine.h"

namespace cg {

CG_DEFINE_CLASS(Camera)

Viewport letterbox(float outputWidth, float outputHeight, float aspect) {
    if (outputWidth <= 0 || outputHeight <= 0 || aspect <= 0) return {};
    // The tighter side decides: an output of 1000 x 960 at aspect 0.5625 gives width min(1000,
    // 540) = 540 and height 960, so the bars are 230 wide on the left and right.
    float width = std::min(outputWidth, outputHeight * aspect);
    float height = std::min(outputHeight, outputWidth / aspect);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

ScreenMapping::ScreenMapping(CameraView view, Viewport viewport)
    : view_(view),
      viewport_(viewport),
      pixelsPerUnit_(view.worldHeight > 0 ? viewport.height / view.worldHeight : 0) {}

Vec2 ScreenMapping::worldToScreen(Vec2 world) const {
    return {viewport_.x + viewport_.width / 2 + (world.x - view_.centre.x) * pixelsPerUnit_,
            viewport_.y + viewport_.height / 2 - (world.y - view_.centre.y) * pixelsPerUnit_};
}

Vec2 ScreenMapping::screenToWorld(Vec2 pixel) const {
    // A view or viewport without height has scale 0, which cannot be divided by, so each pixel
    // maps to the centre.
    if (pixelsPerUnit_ <= 0) return view_.centre;
    return {view_.centre.x + (pixel.x - viewport_.x - viewport_.width / 2) / pixelsPerUnit_,
            view_.centre.y - (pixel.y - viewport_.y - viewport_.height / 2) / pixelsPerUnit_};
}

CameraView Camera::view() const {
    return {gameObject().position().xy(), worldHeight};
}

Camera* Camera::current() {
    Engine* engine = Engine::tryGet();
    if (!engine) return nullptr;
    for (Scene* scene : {&engine->activeScene(), &engine->persistentScene()})
        for (Camera* camera : scene->findBehaviours<Camera>())
            if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

CameraView Camera::currentView() {
    Camera* camera = current();
    return camera ? camera->view() : CameraView{};
}

}  // namespace cg
