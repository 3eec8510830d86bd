/*
 * Defines the four drawn component classes, whose members are all inline.
 */
#include "platform/sprite_renderer.h"

namespace cg {

CG_DEFINE_CLASS(SpriteRenderer)
CG_DEFINE_CLASS(UiImage)
CG_DEFINE_CLASS(UiText)
CG_DEFINE_CLASS(Canvas)

}  // namespace cg
