#pragma once
// The content directories the game reads, in order (later ones add and replace by name). The
// programs set them from `--content DIR` (given any number of times); by default it is the shipped
// content directory alone.
#include <filesystem>
#include <vector>

namespace cg {

// The shipped "content" directory: "content" in the working directory, else the first "content"
// (or "share/cardgame/content") found beside the executable or in one of its parent directories;
// "content" when none exists (loading then reports it missing).
std::filesystem::path shippedContentDirectory();

const std::vector<std::filesystem::path>& contentDirectories();
// An empty list restores the default.
void setContentDirectories(std::vector<std::filesystem::path> directories);

}  // namespace cg
