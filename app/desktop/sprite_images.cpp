/*
 * The constructor walks the folders once and records only paths; get() turns a path into a texture
 * when its name is first asked for and keeps the result in a second map. Files added to disk later
 * are not seen.
 */
#include "sprite_images.h"

#include <SDL_image.h>

#include "platform/log.h"

namespace cg::desktop {

SpriteImages::SpriteImages(SDL_Renderer* renderer,
                           const std::vector<std::filesystem::path>& contentDirectories)
    : renderer_(renderer) {
    namespace fs = std::filesystem;
    // Subfolders are not part of the key: Sprites/units/Knight.png is found as "Knight".
    for (const fs::path& dir : contentDirectories) {
        std::error_code ec;
        fs::path sprites = dir / "Sprites";
        if (!fs::is_directory(sprites, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(sprites, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec) && it->path().extension() == ".png")
                files_[it->path().stem().string()] = it->path();
    }
}

SDL_Texture* SpriteImages::get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto file = files_.find(name);
    if (file == files_.end()) return nullptr;
    auto it = loaded_.find(name);
    if (it == loaded_.end()) {
        TexturePtr texture(IMG_LoadTexture(renderer_, file->second.c_str()));
        if (texture)
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        else
            log::warn("cannot load the sprite {}: {}; drawn as a rectangle", file->second.string(),
                      IMG_GetError());
        // A null texture is stored as well, so a broken file is not read again on each call.
        it = loaded_.emplace(name, std::move(texture)).first;
    }
    return it->second.get();
}

}  // namespace cg::desktop
