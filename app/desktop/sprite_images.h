#pragma once
// Sprite art: "<name>.png" anywhere under a content directory's "Sprites" folder (later content
// directories replace earlier ones by name). Sprites without art are drawn as rounded rectangles
// of their colour, so art is optional, sprite by sprite.
#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdl_handles.h"

namespace cg::desktop {

class SpriteImages {
  public:
    SpriteImages(SDL_Renderer* renderer, const std::vector<std::filesystem::path>& contentDirectories);
    // The texture of that sprite, loaded on first use; nullptr when it has no art (or it failed to
    // load, which is logged once).
    SDL_Texture* get(const std::string& name);
    std::size_t artCount() const { return files_.size(); }

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, std::filesystem::path> files_;
    std::unordered_map<std::string, TexturePtr> loaded_;
};

}  // namespace cg::desktop
