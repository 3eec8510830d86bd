/*
 * Resolves the per-user data directory and carries out file work in it, with POSIX calls where
 * durability matters and standard streams elsewhere. A file is replaced through a temporary
 * sibling whose name carries the writer's process id, and the start-up sweep reads that id back to
 * tell whether the writer has ended. An override path kept here takes precedence over the
 * environment. Failed replacing, appending and directory creation throw GameError, while queries,
 * reads and deletions report failure through their result.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/error.h"
#include "platform/log.h"

namespace cg::files {
namespace fs = std::filesystem;
namespace {
std::optional<fs::path> rootOverride;

// Takes the reason from errno, so callers that clean up first restore the saved value before
// calling.
[[noreturn]] void fail(const fs::path& path, const char* what) {
    throw GameError(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}
}  // namespace

fs::path dataRoot() {
    if (rootOverride) return *rootOverride;
    // An empty variable counts as unset, so the choice falls through to HOME and then to the
    // current directory.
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
    // With an error code, a lookup that fails answers false instead of throwing.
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
    // An empty file sets the fail bit on buffer, not on the input, so it gives an empty string
    // rather than nullopt.
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

void writeAtomic(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) createDirectory(path.parent_path());
    fs::path temp = path;
    // The temporary stays in the target's directory because rename cannot cross file systems. For
    // pid 4321, "save.json" is written as "save.json.tmp4321".
    temp += temporarySuffix(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail(temp, "cannot create");
    // Every failure closes the descriptor and removes the temporary file; errno is the cause's.
    auto abandon = [&](const fs::path& named, const char* what) {
        const int cause = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        errno = cause;
        fail(named, what);
    };
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            // A signal interrupted the call before any byte was taken; the same data is tried
            // again.
            if (errno == EINTR) continue;
            abandon(temp, "cannot write");
        }
        // write may take less than asked: with 10 bytes left and 6 taken, the next round writes
        // the other 4.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The content must be on disk before the rename, or a crash could leave the final name on
    // incomplete data.
    if (::fsync(fd) != 0) abandon(temp, "cannot flush");
    const int closed = ::close(fd);
    // Keeps abandon from closing the same number again, whether or not close succeeded.
    fd = -1;
    if (closed != 0) abandon(temp, "cannot flush");
    if (::rename(temp.c_str(), path.c_str()) != 0) abandon(path, "cannot replace");
    // The rename lives in the directory: without this a power loss may bring the old file back.
    syncDirectory(path.has_parent_path() ? path.parent_path() : fs::path("."));
}

void syncDirectory(const fs::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail(directory, "cannot open the directory");
    // EINVAL: a file system that cannot sync a directory; there is nothing more to do there.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        const int cause = errno;
        ::close(fd);
        errno = cause;
        fail(directory, "cannot sync the directory");
    }
    ::close(fd);
}

// removeStaleTemporaries parses this form, so both must change together.
std::string temporarySuffix(long pid) {
    return ".tmp" + std::to_string(pid);
}

std::size_t removeStaleTemporaries(const fs::path& root) {
    std::size_t removed = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // is_regular_file follows symbolic links, so links are excluded separately.
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        const std::string name = it->path().filename().string();
        // Text is needed on both sides: "a.json.tmp4321" gives position 6 and digits "4321", while
        // ".tmp4321" and "a.tmp" are passed over.
        const std::size_t at = name.rfind(".tmp");
        if (at == std::string::npos || at == 0 || at + 4 == name.size()) continue;
        const std::string digits = name.substr(at + 4);
        // Nine digits at most keep stol in range even where long has 32 bits.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        // Signal 0 only tests for existence. ESRCH alone proves the process gone, so a permission
        // error keeps the file.
        const long pid = std::stol(digits);
        // A live process (this one, or another game writing now) still owns its file.
        if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        std::error_code gone;
        if (fs::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

void openDataRoot() {
    const fs::path root = dataRoot();
    if (!files::exists(root)) return;
    if (std::size_t n = removeStaleTemporaries(root))
        log::info("removed {} temporary file{} left by ended processes in {}", n, n == 1 ? "" : "s",
                  root.string());
}

void append(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) createDirectory(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open makes the write fail too, so this one test covers both.
    if (!out) throw GameError("cannot append to " + path.string());
}

bool remove(const fs::path& path) {
    std::error_code ec;
    // A missing file and a failed deletion both give false.
    return fs::remove(path, ec);
}

}  // namespace cg::files
