// StoreFileProbe: reads at most the first block of the file; text is told from other bytes by
// the absence of NUL and control bytes and valid UTF-8.
#include "platform/store/StoreFileProbe.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace mc {
namespace fs = std::filesystem;
namespace {

// The closing NUL is part of SQLite's 16-byte file signature, so it is spelled out and compared
// with memcmp, not as a string.
constexpr char kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                    'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

bool looksLikeText(const unsigned char* p, size_t n) {
    size_t i = 0;
    while (i < n) {
        unsigned char c = p[i];
        if (c < 0x80) {
            // Tab, line feed, carriage return and form feed are normal in text files. Other
            // control bytes, NUL among them, mark the data as binary.
            if (c < 0x20 && c != '\n' && c != '\r' && c != '\t' && c != '\f') return false;
            if (c == 0x7F) return false;
            ++i;
            continue;
        }
        int len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0) return false;
        // In a full 4096-byte block, a three-byte character starting at offset 4095 gives 4098 >
        // 4096. Returning here also keeps the loop below from reading past n.
        if (i + len > n) return true;  // a character cut by the end of the block
        for (int k = 1; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

}  // namespace

bool StoreFileProbe::isSqliteName(const std::string& path) {
    return path == ":memory:" || path.rfind("file:", 0) == 0;
}

StoreFileProbe StoreFileProbe::inspect(const std::string& path) {
    StoreFileProbe p;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        // ENOTDIR means a parent in the path is itself a file, so nothing can exist there and it
        // counts as missing, like ENOENT.
        if (errno != ENOENT && errno != ENOTDIR) {
            p.kind = Kind::Unreadable;
            p.what = std::strerror(errno);
            return p;
        }
        p.kind = Kind::Missing;
        fs::path parent = fs::path(path).parent_path();
        std::error_code ec;
        // A bare file name has an empty parent, meaning the current folder, which is not reported
        // as missing. The error_code overload keeps is_directory from throwing.
        p.folderMissing = !parent.empty() && !fs::is_directory(parent, ec);
        return p;
    }
    if (S_ISDIR(st.st_mode)) {
        p.kind = Kind::NotAFile;
        p.what = "a folder";
        return p;
    }
    // This must be settled before the open below, which on a pipe would wait for a writer.
    if (!S_ISREG(st.st_mode)) {
        p.kind = Kind::NotAFile;
        p.what = "a device, pipe or socket";
        return p;
    }
    if (st.st_size == 0) {
        p.kind = Kind::Empty;
        return p;
    }
    // O_NOATIME leaves the file's access time alone, but Linux refuses it with EPERM when the
    // caller does not own the file, hence the second try without it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOATIME);
    if (fd < 0 && errno == EPERM) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        p.kind = Kind::Unreadable;
        p.what = std::strerror(errno);
        return p;
    }
    unsigned char head[4096];
    ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    if (n < 0) {
        p.kind = Kind::Unreadable;
        p.what = std::strerror(errno);
        return p;
    }
    const size_t got = static_cast<size_t>(n);
    // SQLite's header is 100 bytes long, so the test also covers the id bytes at 68 to 71. A
    // shorter file with the signature ends up Binary because of its NUL.
    if (got >= 100 && std::memcmp(head, kSqliteHeader, 16) == 0) {
        p.kind = Kind::Database;
        // The id is stored big-endian: 4D 43 50 46 gives 0x4D435046. Widening to unsigned first
        // keeps the shift by 24 out of the sign bit.
        p.applicationId = (uint32_t(head[68]) << 24) | (uint32_t(head[69]) << 16) |
                          (uint32_t(head[70]) << 8) | uint32_t(head[71]);
        return p;
    }
    p.kind = looksLikeText(head, got) ? Kind::Text : Kind::Binary;
    return p;
}

// A file that cannot be opened gives false, so false does not prove that nobody holds it.
bool StoreFileProbe::heldByAnotherProcess(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // SQLite's lock bytes: pending, reserved and the shared range, at 1 GiB into the file.
    struct flock lk {};
    // Asking about a write lock makes shared locks count as conflicts too. F_GETLK just asks and
    // takes no lock.
    lk.l_type = F_WRLCK;
    lk.l_whence = SEEK_SET;
    lk.l_start = 0x40000000;
    lk.l_len = 512;
    // The kernel overwrites lk with a conflicting lock, or sets l_type to F_UNLCK when there is
    // none. This process's own locks are not reported.
    bool held = fcntl(fd, F_GETLK, &lk) == 0 && lk.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

}  // namespace mc
