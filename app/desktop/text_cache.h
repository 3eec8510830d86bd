#pragma once
// Text textures in the CJK font, rendered once per text, pixel size and colour (the opacity is
// applied when drawing, so a fade costs no new rendering). Drawing an untinted texture is the
// software renderer's fast blit. Textures unused for a while are dropped.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "sdl_handles.h"

namespace cg::desktop {

class TextCache {
  public:
    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextCache(SDL_Renderer* renderer, std::optional<std::filesystem::path> fontFile);
    bool hasFont() const { return fontFile_.has_value(); }
    const std::optional<std::filesystem::path>& fontFile() const { return fontFile_; }

    // The texture of `text` at `pixelSize` in `colour` (its alpha is ignored); nullptr without a
    // font or when it renders to nothing.
    const Text* get(const std::string& text, int pixelSize, SDL_Color colour);
    // Ends a frame: textures unused during the last kKeepFrames frames are dropped.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

    static constexpr std::uint64_t kKeepFrames = 120;
    static constexpr int kMaxPixelSize = 400;

  private:
    struct Entry {
        TexturePtr texture;
        Text text;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    std::optional<std::filesystem::path> fontFile_;
    std::map<int, FontPtr> fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace cg::desktop
