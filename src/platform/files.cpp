#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/error.h"

namespace cg::files {
namespace fs = std::filesystem;
namespace {
std::optional<fs::path> rootOverride;

[[noreturn]] void fail(const fs::path& path, const char* what) {
    throw GameError(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}
}  // namespace

fs::path dataRoot() {
    if (rootOverride) return *rootOverride;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "cardgame";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "cardgame";
    return fs::current_path() / ".cardgame";
}

void setDataRoot(const fs::path& root) {
    rootOverride = root;
}
void clearDataRootOverride() {
    rootOverride.reset();
}

bool exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

void createDirectory(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) throw GameError("cannot create directory " + path.string() + ": " + ec.message());
}

std::optional<std::string> read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

void writeAtomic(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) createDirectory(path.parent_path());
    fs::path temp = path;
    temp += ".tmp" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail(temp, "cannot create");
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(temp.c_str());
            fail(temp, "cannot write");
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(temp.c_str());
        fail(temp, "cannot flush");
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        fail(path, "cannot replace");
    }
}

void append(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) createDirectory(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw GameError("cannot append to " + path.string());
}

bool remove(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

}  // namespace cg::files
