#pragma once
// Finds the font file for the game's texts: a CJK font, WenQuanYi Micro Hei (fonts-wqy-microhei)
// by preference, through fontconfig's fc-match.
#include <filesystem>
#include <optional>

namespace cg::desktop {

// The chosen file when it exists, else fc-match's answer for WenQuanYi Micro Hei, else for any
// font with Chinese, else the file fonts-wqy-microhei installs; nothing when none exists.
std::optional<std::filesystem::path> findCjkFont(const std::optional<std::filesystem::path>& chosen);

}  // namespace cg::desktop
