/*
 * Looks up rendered text by a string key and renders it on a miss, opening one font per pixel size
 * on demand. Each lookup stamps its entry with the frame counter that endFrame() advances, and old
 * stamps decide what is dropped. A pointer from get() therefore holds only until an endFrame()
 * that drops its entry.
 */
#include "text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/log.h"

namespace cg::desktop {

TextCache::TextCache(SDL_Renderer* renderer, std::optional<std::filesystem::path> fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    if (!fontFile_) {
        log::warn("no font found (install fonts-wqy-microhei or pass --font FILE); texts are not drawn");
        return;
    }
    TTF_Font* probe = font(24);
    if (!probe) {
        log::warn("cannot open the font {}: {}; texts are not drawn", fontFile_->string(), TTF_GetError());
        // Clearing the path makes hasFont() false and get() return early, so font() never
        // dereferences an empty path.
        fontFile_.reset();
        return;
    }
    if (!TTF_GlyphIsProvided32(probe, 0x4E2D))  // 中
        log::warn("the font {} has no Chinese glyphs (install fonts-wqy-microhei)", fontFile_->string());
}

TTF_Font* TextCache::font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second.get();
    FontPtr opened(TTF_OpenFont(fontFile_->c_str(), pixelSize));
    TTF_Font* raw = opened.get();
    fonts_.emplace(pixelSize, std::move(opened));  // a failure is remembered as nullptr
    return raw;
}

const TextCache::Text* TextCache::get(const std::string& text, int pixelSize, SDL_Color colour) {
    if (!fontFile_ || text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Size 24 in colour (255, 128, 0) gives "24 16744448", a newline, then the text.
    std::string key = std::to_string(pixelSize);
    key += ' ';
    key += std::to_string((colour.r << 16) | (colour.g << 8) | colour.b);
    key += '\n';
    key += text;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry entry;
        if (TTF_Font* f = font(pixelSize)) {
            // Wrap length 0: lines break at the text's own newlines only.
            SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(
                f, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255}, 0));
            if (surface) {
                entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
                if (entry.texture) {
                    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
                    entry.text = {entry.texture.get(), surface->w, surface->h};
                }
            }
        }
        // Failed renderings are stored too, so they are not retried while still in use.
        it = entries_.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second.text : nullptr;
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    // The sweep runs every 30th frame, so an entry goes 121 to 150 frames after its last use.
    std::erase_if(entries_, [&](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

}  // namespace cg::desktop
