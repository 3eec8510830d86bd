#include "font_finder.h"

#include <array>
#include <cstdio>
#include <string>

#include "platform/log.h"

namespace cg::desktop {

namespace {

// The file fc-match names for a pattern; empty when fc-match is missing or answers nothing.
std::filesystem::path fcMatch(const char* pattern) {
    std::string command = std::string("fc-match --format='%{file}' '") + pattern + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    std::array<char, 512> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::optional<std::filesystem::path> findCjkFont(const std::optional<std::filesystem::path>& chosen) {
    if (chosen) {
        if (isFile(*chosen)) return *chosen;
        log::warn("font file {} does not exist; looking for a CJK font instead", chosen->string());
    }
    // fc-match always answers with some font; the glyph check at load time tells whether it has Chinese.
    for (const char* pattern : {"WenQuanYi Micro Hei:lang=zh-cn", ":lang=zh-cn"}) {
        std::filesystem::path found = fcMatch(pattern);
        if (isFile(found)) return found;
    }
    std::filesystem::path installed = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    if (isFile(installed)) return installed;
    return std::nullopt;
}

}  // namespace cg::desktop
