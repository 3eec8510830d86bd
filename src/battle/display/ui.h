#pragma once
// UI: the base of the battle display's behaviours (panels, texts, floating texts, hints).
#include <string>

#include "core/extension.h"
#include "platform/sprite_renderer.h"

namespace cg {

class UI : public Extension {
    CG_CLASS(UI, Extension)
  public:
    // Writes a text that may be missing (not authored, or gone).
    static void showText(UiText* text, std::string value) {
        if (text) text->text = std::move(value);
    }
    static void showText(const Weak<UiText>& text, std::string value) {
        showText(text.get(), std::move(value));
    }
    // Shows or hides an object that may be missing.
    static void setShown(GameObject* object, bool shown) {
        if (object) object->setActive(shown);
    }
};

}  // namespace cg
