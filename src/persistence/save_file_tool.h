#pragma once
// The save-file inspection behind `cardgame save show` and `cardgame save pack`. Both return
// the process exit code: 0 on success, 1 with the reason on err.
#include <filesystem>
#include <iosfwd>

namespace cg {

// Prints the archive text stored in the save file and a line break, after checking that it
// reads as an archive record. A battlefield snapshot is printed one top-level key a line, in the
// record's key order: the key, ": " and the value's archive text.
int showSaveFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err);

// Reads an archive text from textFile (one final line break is ignored), checks that it reads
// as an archive record and writes outFile in the save-file encoding. On any error outFile is
// left as it was.
int packSaveFile(const std::filesystem::path& textFile, const std::filesystem::path& outFile,
                 std::ostream& err);

}  // namespace cg
