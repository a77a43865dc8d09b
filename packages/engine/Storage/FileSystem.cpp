/*
 * Reads, replaces, renames and deletes whole files through POSIX calls, turning errno into a
 * filesystem_error that carries the path. A write goes to a temporary file beside the target and
 * is then renamed over it. Replacing, moving aside and deleting end by flushing the folder,
 * because a rename or unlink changes the folder's entries and not the file's content. Leftover
 * temporaries are recognised by name, so IsTemporaryOf must change together with TemporaryPattern.
 */
#include "engine/Storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace Quorvel::Engine::FileSystem {

namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to be called straight after the failed call, before anything else can
// overwrite it.
[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }
    // Closes now, reporting the error that a deferred close would swallow.
    int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    // Holds -1 once closed, which keeps the destructor from closing the same number again after
    // another open may have reused it.
    int fd_;
};

void SyncFolder(const fs::path& folder) {
    // parent_path() is empty for a bare file name, which here means the current folder.
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) {
        ThrowErrno("cannot open folder", folder);
    }
    if (::fsync(dir.Get()) != 0) {
        ThrowErrno("cannot flush folder", folder);
    }
}

// write may accept fewer bytes than asked, so the loop moves past what was taken and goes on; a
// call interrupted by a signal is repeated.
void WriteAll(int fd, const std::uint8_t* data, std::size_t size, const fs::path& path) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno("cannot write", path);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// mkstemp's template: the X's become letters and digits.
constexpr std::string_view TemporarySuffix = ".XXXXXX";

// "." + target name + TemporarySuffix, as WriteFileAtomically names its temporary.
std::string TemporaryPattern(const fs::path& path) {
    // Appended rather than "." + name: GCC 12 warns falsely (-Wrestrict) on a literal added
    // to a temporary string when optimizing.
    std::string name = ".";
    name += path.filename().string();
    name += TemporarySuffix;
    return (path.parent_path() / name).string();
}

bool IsTemporaryOf(std::string_view name, std::string_view targetExtension) {
    // The shortest match is a dot, a one-character stem, the extension and the suffix: for ".qv"
    // that is 1 + 1 + 3 + 7 = 12 characters, as in ".a.qv.Ab12Cd". This check also keeps the
    // offsets below within the name.
    if (name.size() < 1 + targetExtension.size() + TemporarySuffix.size() + 1 || name.front() != '.') {
        return false;
    }
    // For ".save.qv.Ab12Cd", random is "Ab12Cd" and target is "save.qv".
    std::string_view random = name.substr(name.size() - (TemporarySuffix.size() - 1));
    std::string_view target = name.substr(1, name.size() - 1 - TemporarySuffix.size());
    if (name[name.size() - TemporarySuffix.size()] != '.' || target.size() <= targetExtension.size() ||
        !target.ends_with(targetExtension)) {
        return false;
    }
    for (char c : random) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The error_code overload reports failure as false, so a path that cannot be examined, for example
// for lack of permission, counts as absent.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::vector<std::uint8_t> ReadWholeFile(const fs::path& path, std::uintmax_t maxSize) {
    // Non-blocking, so a FIFO under the name cannot hold the open up; it is refused below.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) {
        ThrowErrno("cannot open", path);
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        ThrowErrno("cannot inspect", path);
    }
    if (!S_ISREG(info.st_mode)) {
        throw fs::filesystem_error("not a regular file", path,
                                   std::make_error_code(std::errc::invalid_argument));
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxSize) {
        throw fs::filesystem_error("file too large", path, std::make_error_code(std::errc::file_too_large));
    }
    // The size from fstat is only a first guess. The loop runs until read returns 0, so a file
    // that shrinks or grows meanwhile still ends with the length actually read.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            // The file may have grown since fstat: keep reading until the end, one byte past
            // the cap at most, so a file of exactly the cap still reads.
            if (bytes.size() > maxSize) {
                throw fs::filesystem_error("file too large", path,
                                           std::make_error_code(std::errc::file_too_large));
            }
            // With a cap of 10000 and 10000 bytes filled, the buffer grows to 10001, not 14096. If
            // read then returns 0 the file fits; if it delivers one more byte, the next pass
            // throws.
            bytes.resize(
                static_cast<std::size_t>(std::min<std::uintmax_t>(bytes.size() + 4096, maxSize + 1)));
        }
        ssize_t got = ::read(fd.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno("cannot read", path);
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    // Cuts off the part of the buffer that the last growth added but no read filled.
    bytes.resize(filled);
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const fs::path folder = path.parent_path();
    // Hidden, and never ending in the target's extension, so a listing of saved files skips it.
    std::string pattern = TemporaryPattern(path);
    FileDescriptor fd(::mkstemp(pattern.data()));
    if (fd.Get() < 0) {
        ThrowErrno("cannot create temporary file for", path);
    }
    // mkstemp has replaced the X's in pattern with the characters it chose, so the real name can
    // be taken only after that call.
    const fs::path temporary = pattern;
    try {
        // mkstemp gives 0600; keep it so saved progress stays private.
        WriteAll(fd.Get(), bytes.data(), bytes.size(), temporary);
        // Flushed before the rename; otherwise a crash could leave the target's name on content
        // that never reached the disk.
        if (::fsync(fd.Get()) != 0) {
            ThrowErrno("cannot flush", temporary);
        }
        // Some file systems report a write error only at close, so the result is checked while the
        // old target is still in place.
        if (fd.Close() != 0) {
            ThrowErrno("cannot close", temporary);
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            ThrowErrno("cannot replace", path);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Outside the try because the rename has already happened: a failure here throws although the
    // target holds the new content.
    SyncFolder(folder);
}

void WriteFileAtomically(const fs::path& path, std::string_view text) {
    WriteFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::size_t RemoveStaleTemporaries(const fs::path& folder, std::string_view targetExtension) {
    std::size_t removed = 0;
    std::error_code ec;
    // An error while listing ends the loop and is thrown after it; files deleted up to then stay
    // deleted.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // symlink_status does not follow links, so a symbolic link with a matching name is kept. A
        // file that cannot be deleted is skipped and not counted.
        if (IsTemporaryOf(name, targetExtension) &&
            it->symlink_status(typeError).type() == fs::file_type::regular &&
            ::unlink(it->path().c_str()) == 0) {
            ++removed;
        }
    }
    if (ec) {
        throw fs::filesystem_error("cannot list folder", folder, ec);
    }
    return removed;
}

bool RemoveFile(const fs::path& path) {
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) {
            return false;
        }
        ThrowErrno("cannot delete", path);
    }
    SyncFolder(path.parent_path());
    return true;
}

bool MoveAside(const fs::path& path, std::string_view suffix) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file passes, and rename then moves the
    // link itself. Any failure of stat gives false, not just a missing file.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    fs::path target = path;
    target += std::string(suffix);
    if (::rename(path.c_str(), target.c_str()) != 0) {
        if (errno == ENOENT) {
            return false;
        }
        ThrowErrno("cannot move aside", path);
    }
    SyncFolder(path.parent_path());
    return true;
}

void CreateFolder(const fs::path& path) {
    if (path.empty()) {
        return;
    }
    fs::path current;
    // mkdir makes one level at a time, so "/a/b" tries "/", "/a" and "/a/b". EEXIST is accepted
    // even where a file holds the name, which is why the result is checked with is_directory
    // afterwards.
    for (const auto& part : path) {
        current /= part;
        if (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST) {
            ThrowErrno("cannot create folder", current);
        }
    }
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        throw fs::filesystem_error("not a folder", path, std::make_error_code(std::errc::not_a_directory));
    }
}

}  // namespace Quorvel::Engine::FileSystem
