/*
 * Maps class names to their ClassInfo and remembers the order of adding. It stores bare pointers,
 * so each ClassInfo must outlive the registry, as the function-local statics behind staticClass()
 * do. registerPlatformClasses fills in this layer's classes and may be called again on the same
 * registry without effect.
 */
#include "platform/class_registry.h"

#include "platform/auto_hide.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/modal_panel.h"
#include "platform/pointer_input.h"
#include "platform/sound_player.h"
#include "platform/sprite_renderer.h"
#include "platform/trail_renderer.h"
#include "platform/trigger_area.h"

namespace cg {

void ClassRegistry::add(const ClassInfo& info) {
    auto [it, inserted] = byName_.emplace(std::string(info.name()), &info);
    // emplace leaves an existing entry alone, so comparing pointers tells a repeated add from a
    // name clash; the early return keeps ordered_ free of duplicates.
    if (!inserted) {
        if (it->second == &info) return;
        throw GameError("two classes are named " + std::string(info.name()));
    }
    ordered_.push_back(&info);
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

void registerPlatformClasses(ClassRegistry& registry) {
    registry.add(SpriteRenderer::staticClass());
    registry.add(UiImage::staticClass());
    registry.add(UiText::staticClass());
    registry.add(Canvas::staticClass());
    registry.add(Collider::staticClass());
    registry.add(TriggerArea::staticClass());
    registry.add(SoundPlayer::staticClass());
    registry.add(Camera::staticClass());
    registry.add(Button::staticClass());
    registry.add(AutoHide::staticClass());
    registry.add(ModalPanel::staticClass());
    registry.add(TrailRenderer::staticClass());
}

}  // namespace cg
