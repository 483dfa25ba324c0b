/*
 * Thin wrappers over stdio and POSIX file calls that report failure as false or -1, with a null
 * stream failing rather than crashing; SystemReason() turns the current errno into text for log
 * lines.
 */
#include "shapeio/stream_io.h"

#include "platform/error_reason.h"
#include "platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <system_error>

namespace shapeio {

bool WriteAll(std::FILE* file, const std::string& bytes) {
    if (!file) return false;
    if (bytes.empty()) return true;
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool ReadExact(std::FILE* file, void* buffer, size_t length) {
    if (!file) return false;
    if (length == 0) return true;
    return std::fread(buffer, 1, length, file) == length;
}

bool SeekTo(std::FILE* file, int64_t offset, int whence) {
    return file && ::fseeko(file, static_cast<off_t>(offset), whence) == 0;
}

int64_t TellPosition(std::FILE* file) {
    if (!file) return -1;
    return static_cast<int64_t>(::ftello(file));
}

// Appends to text rather than replacing it. The limit counts only the appended bytes and is
// checked before each read, so up to one 64 KiB buffer more may be added. Symbolic links and
// non-regular files fail.
bool ReadWholeFile(const std::string& path, std::string& text, size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char buffer[1 << 16];
    const size_t start = text.size();
    for (ssize_t n; ok && text.size() - start < limit && (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        // A read interrupted by a signal is retried; any other error ends the loop with false.
        if (n < 0) ok = errno == EINTR;
        else text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ok;
}

int64_t FileSize(const std::string& path) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error) return -1;
    return static_cast<int64_t>(size);
}

std::string SystemReason() { return platform::ErrorReason(errno); }

}  // namespace shapeio
