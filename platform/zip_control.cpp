/*
 * Reads a zip archive with libzip and either lists the entries whose base names match the masks or
 * unpacks them flat into the extract folder. ListMatchingFiles and ExtractFiles start the same
 * way: they clear the messages, open the archive, and refuse it whole if two matching entries
 * share a base name or if a folder name matches a mask. Each matching entry is then judged by
 * UnsafeReason before it is reported or written. ExtractFiles first sums the declared sizes and
 * checks them against the unpack limit and the free space. It then counts the inflated bytes of
 * each entry. HoldExtractFolder or the setters supply the extract folder and archive name that
 * both calls read.
 */
#include "platform/zip_control.h"

#include "platform/error_reason.h"
#include "platform/files.h"
#include "platform/private_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zip.h>

namespace platform {

namespace {

struct ZipCloser {
    // zip_discard closes the archive without writing anything back, which suits an archive that is
    // only read here. A null pointer is skipped.
    void operator()(zip_t* z) const noexcept { if (z) zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t* f) const noexcept { if (f) zip_fclose(f); }
};

// Both '/' and '\\' count as separators, so "a\\b/c.rt1" gives "c.rt1". A name that ends in a
// separator gives an empty string.
std::string BaseName(const std::string& name) {
    std::string::size_type cut = name.find_last_of("/\\");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

// Why an entry must not be unpacked; empty when it is safe.
std::string UnsafeReason(zip_t* archive, zip_uint64_t index, const std::string& name) {
    if (name.empty()) return "has no name";
    // A leading separator or a drive form such as "C:x" counts as absolute.
    if (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'))
        return "has an absolute name";
    // Splits the name at every separator and refuses any part that is exactly "..". For "a/../x"
    // the parts are "a", ".." and "x". Running while start <= size also checks the part after the
    // last separator; start = size + 1 ends the loop.
    std::string::size_type start = 0;
    while (start <= name.size()) {
        std::string::size_type end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return "leads out of the extract folder";
        start = end + 1;
    }
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    // Only archives made on Unix carry a file mode, in the upper 16 bits of the external
    // attributes. Attributes from other systems are not judged.
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX) {
        mode_t mode = static_cast<mode_t>(attributes >> 16);
        if (S_ISLNK(mode)) return "is a link";
        // A mode with no type bits at all passes, so only a type that is set and not regular is
        // refused.
        if ((mode & S_IFMT) != 0 && !S_ISREG(mode)) return "is not a plain file";
    }
    zip_stat_t st;
    zip_stat_init(&st);
    // The size is judged only when libzip reports one; an entry without a known size passes this
    // test.
    if (zip_stat_index(archive, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
        st.size > ZipControl::kMaxEntrySize)
        return "is larger than 4 GiB";
    return std::string();
}

bool IsDirectoryEntry(const std::string& name) {
    return !name.empty() && (name.back() == '/' || name.back() == '\\');
}

// The first two entries of the archive that `matches` takes and that
// unpack to one name (their base name, whatever its case): "a/x.rt1 and
// b/X.RT1", or empty.
template <typename Matches>
std::string EntriesOfOneName(zip_t* archive, Matches matches) {
    // Keying by the lowercased base name makes emplace fail on the second entry. For "a/x.rt1"
    // then "b/X.RT1" both keys are "x.rt1", so the result is "a/x.rt1 and b/X.RT1".
    std::map<std::string, std::string> seen;  // base name -> entry name
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        // A null name is treated as empty: it is not a directory, and whether it counts is left to
        // `matches` on an empty base name.
        const std::string name = raw ? raw : "";
        if (IsDirectoryEntry(name) || !matches(BaseName(name))) continue;
        // Record files are found whatever the case of their names.
        const auto [at, added] = seen.emplace(ToLower(BaseName(name)), name);
        if (!added) return at->second + " and " + name;
    }
    return std::string();
}

// The first folder of the archive whose name `matches` takes, followed by
// '/': an entry that is a folder ("a/x.rtc/"), or the folder of another
// entry ("x.rtc/readme.txt" holds "x.rtc/"); empty when there is none.
template <typename Matches>
std::string FolderOfAFileName(zip_t* archive, Matches matches) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        const std::string name = raw ? raw : "";
        std::string::size_type end = 0;
        // Every prefix that ends before a separator is a candidate folder. "a/x.rtc/" tries "a"
        // and then "a/x.rtc". An empty prefix from a leading separator is skipped, and ++end steps
        // past the separator.
        while ((end = name.find_first_of("/\\", end)) != std::string::npos) {
            const std::string folder = name.substr(0, end);
            if (!folder.empty() && matches(BaseName(folder))) return name.substr(0, end + 1);
            ++end;
        }
    }
    return std::string();
}

// Free bytes of the file system of `folder` for this user; -1 when unknown.
long long FreeBytes(const std::string& folder) {
    struct statvfs vfs;
    if (::statvfs(folder.c_str(), &vfs) != 0) return -1;
    // f_bavail counts the blocks free to unprivileged users, in units of f_frsize. For example,
    // 1000 blocks × 4096 gives 4,096,000 bytes.
    return static_cast<long long>(vfs.f_bavail) * static_cast<long long>(vfs.f_frsize);
}

// Why an entry cannot be opened for reading.
std::string OpenFailure(zip_t* archive) {
    // Reads the error that libzip recorded on the archive when zip_fopen_index failed.
    switch (zip_error_code_zip(zip_get_error(archive))) {
        case ZIP_ER_COMPNOTSUPP: return "uses a compression method that is not supported";
        case ZIP_ER_ENCRNOTSUPP:
        case ZIP_ER_NOPASSWD: return "is encrypted";
        default: return "cannot be read";
    }
}

// Opens an archive for reading: a regular file, opened without waiting on
// what is no such file (a FIFO); null with `why` (" (permission denied)",
// " (not a zip archive)") when it cannot be opened or read.
ZipPtr OpenArchive(const std::string& path, std::string& why) {
    FilePtr file = OpenFile(path, "rb");
    // zip_fdopen takes ownership of the descriptor it is given on success, so it gets a duplicate.
    // The FILE keeps its own descriptor and closes it when `file` goes out of scope.
    const int fd = file ? ::dup(DescriptorOf(file.get())) : -1;
    if (fd < 0) {
        // errno is read before anything else can change it. A non-regular file is described by its
        // kind, and any other failure by the lowercased system text.
        const std::string kind = errno == kNotRegularFile ? NoFileKind(path) : "";
        why = " (" + (kind.empty() ? ToLower(std::strerror(errno)) : kind + ", not a zip archive") + ")";
        return ZipPtr();
    }
    int error = 0;
    // ZIP_CHECKCONS makes libzip check the archive's consistency, so a damaged central directory
    // fails here rather than on a later read.
    ZipPtr archive(zip_fdopen(fd, ZIP_CHECKCONS, &error));
    if (archive) return archive;
    ::close(fd);
    zip_error_t reason;
    // The integer code is wrapped in a zip_error_t to get its text, and zip_error_fini releases
    // it.
    zip_error_init_with_code(&reason, error);
    why = " (" + ToLower(zip_error_strerror(&reason)) + ")";
    zip_error_fini(&reason);
    return archive;
}

}  // namespace

ZipControl::FolderHold ZipControl::HoldExtractFolder(const std::string& folder, const std::string& archive,
                                                    FolderLock& hold, bool& waited) {
    waited = false;
    // A job that held it before may have removed it, empty, meanwhile: it
    // is made again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (!MakeDirectory(folder)) {
            // One there already is held as it is (a link of that name is
            // left as it is, and refused below).
            const int error = errno;
            // KindOfPath may change errno, so the MakeDirectory error is saved and restored. A
            // folder that already exists is not a failure.
            if (KindOfPath(folder) == PathKind::kMissing) {
                errno = error;
                return FolderHold::kNotMade;
            }
        }
        bool waitedNow = false;
        if (!hold.Hold(folder, waitedNow, FolderLock::Links::kRefused)) {
            // errno is saved because IsSymbolicLink may overwrite it before kNotHeld reports it.
            const int error = errno;
            if (IsSymbolicLink(folder)) return FolderHold::kLink;
            errno = error;
            return FolderHold::kNotHeld;
        }
        // `waited` stays true if any attempt had to wait.
        waited = waited || waitedNow;
        if (hold.HeldAtItsPath()) break;
        hold.Release();
    }
    // After 8 releases nothing is held, and ESTALE tells the caller why.
    if (!hold.Held()) {
        errno = ESTALE;
        return FolderHold::kNotHeld;
    }
    // The folder and the archive are set only once the hold succeeds.
    SetExtractFolder(folder);
    SetZipFileName(archive);
    return FolderHold::kHeld;
}

std::vector<std::string> ZipControl::RemoveLeftovers(const FolderLock& hold, const std::string& baseName) const {
    // The prefix is the lowercased county name plus a dot. "ABC.RT1", "abc.bw2" and "abc.met" are
    // taken. "abc.rt12", "abc." and "abcd.rt1" are not.
    const std::string county = ToLower(baseName) + ".";
    auto leftover = [&county](const std::string& name) {
        const std::string lower = ToLower(name);
        if (lower.size() <= county.size() || lower.compare(0, county.size(), county) != 0) return false;
        const std::string extension = lower.substr(county.size());
        if (extension == "met") return true;
        if (extension.size() != 3) return false;
        const std::string family = extension.substr(0, 2);
        return family == "rt" || family == "bw" || family == "f6";
    };
    std::vector<std::string> lines;
    for (const std::string& name : hold.RemoveFilesInHeldFolder(leftover))
        lines.push_back("Removed " + name + ", left in " + extractFolder_ + " by an earlier run");
    return lines;
}

// Splits fileSpecs_ at '\r' and drops empty pieces, so "*.rt?\r\r*.met" gives two masks. Empty
// specs give no masks, and then Matches is false for every name.
std::vector<std::string> ZipControl::Masks() const {
    std::vector<std::string> masks;
    std::string::size_type start = 0;
    while (start <= fileSpecs_.size()) {
        std::string::size_type end = fileSpecs_.find('\r', start);
        if (end == std::string::npos) end = fileSpecs_.size();
        if (end > start) masks.push_back(fileSpecs_.substr(start, end - start));
        start = end + 1;
    }
    return masks;
}

// The masks are split again on every call.
bool ZipControl::Matches(const std::string& baseName) const {
    for (const std::string& mask : Masks())
        if (MatchesMask(baseName, mask)) return true;
    return false;
}

bool ZipControl::NamesAreDistinct(zip_t* archive) {
    const std::string pair = EntriesOfOneName(archive, [this](const std::string& base) { return Matches(base); });
    if (pair.empty()) return true;
    // Appends to messages_ without clearing it; the public calls clear it first.
    messages_.push_back("archive " + zipFileName_ + " refused: its entries " + pair + " unpack to the same name");
    return false;
}

bool ZipControl::NoFolderTakesAFileName(zip_t* archive) {
    const std::string folder = FolderOfAFileName(archive, [this](const std::string& base) { return Matches(base); });
    if (folder.empty()) return true;
    messages_.push_back("archive " + zipFileName_ + " refused: its entry " + folder +
                        " is a folder, not a file of the county");
    return false;
}

short ZipControl::ListMatchingFiles() {
    // Clearing here leaves only this call's problems in Messages() and Unreadable().
    messages_.clear();
    unreadable_.clear();
    ZipPtr archive = OpenArchive(zipFileName_, unreadable_);
    if (!archive) {
        messages_.push_back("cannot read archive " + zipFileName_ + unreadable_);
        return kArchiveUnreadable;
    }
    // A name collision is reported before a folder that takes a mask name.
    if (!NamesAreDistinct(archive.get())) return kNamesCollide;
    if (!NoFolderTakesAFileName(archive.get())) return kEntryRefused;
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    int matched = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
        std::string name = raw ? raw : "";
        if (IsDirectoryEntry(name) || !Matches(BaseName(name))) continue;
        std::string why = UnsafeReason(archive.get(), static_cast<zip_uint64_t>(i), name);
        // An unsafe entry is logged but does not change the result. If every match is refused, the
        // result is kNothingMatches.
        if (!why.empty()) {
            messages_.push_back("archive entry " + name + " refused: it " + why);
            continue;
        }
        ++matched;
        if (OnListingFile) OnListingFile(BaseName(name));
    }
    return matched == 0 ? kNothingMatches : kSuccess;
}

short ZipControl::ExtractFiles(short /*unused*/) {
    messages_.clear();
    unreadable_.clear();
    ZipPtr archive = OpenArchive(zipFileName_, unreadable_);
    if (!archive) {
        messages_.push_back("cannot read archive " + zipFileName_ + unreadable_);
        return kArchiveUnreadable;
    }
    if (!NamesAreDistinct(archive.get())) return kNamesCollide;
    if (!NoFolderTakesAFileName(archive.get())) return kEntryRefused;
    short result = kSuccess;
    int written = 0;
    // An empty extract folder means the current directory. The trailing '/' lets the target be
    // folder + base name.
    std::string folder = extractFolder_.empty() ? std::string(".") : extractFolder_;
    if (folder.back() != '/') folder += '/';
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);

    // What the matching entries would take, before anything is written.
    unsigned long long total = 0;
    // The total includes matching entries that UnsafeReason later refuses. Entries without a known
    // size add nothing.
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
        std::string name = raw ? raw : "";
        if (IsDirectoryEntry(name) || !Matches(BaseName(name))) continue;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
            total += st.size;
    }
    const long long freeBytes = FreeBytes(folder);
    // Free space of -1 (unknown) leaves only the limit to judge. With a limit of 2 GiB, a total of
    // 3 GiB names the limit; a total of 1 GiB against 500 MB free names the free space.
    if (total > unpackLimit_ || (freeBytes >= 0 && total > static_cast<unsigned long long>(freeBytes))) {
        messages_.push_back("archive " + zipFileName_ + " refused: its county files would unpack to " +
                            std::to_string(total) + " bytes, more than " +
                            (total > unpackLimit_ ? "the " + std::to_string(unpackLimit_) + " bytes any county takes"
                                                  : "the free space of " + folder));
        return kArchiveTooLarge;
    }
    std::vector<char> buffer(1 << 16);
    unsigned long long unpacked = 0;  // bytes written so far, against the unpack limit
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_uint64_t index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive.get(), index, 0);
        std::string name = raw ? raw : "";
        if (IsDirectoryEntry(name) || !Matches(BaseName(name))) continue;
        std::string why = UnsafeReason(archive.get(), index, name);
        if (!why.empty()) {
            messages_.push_back("archive entry " + name + " refused: it " + why);
            // A refusal sets the result only if nothing worse happened earlier; damage later
            // overrides it.
            if (result == kSuccess) result = kEntryRefused;
            continue;
        }
        std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(archive.get(), index, 0));
        if (!in) {
            messages_.push_back("archive entry " + name + " " + OpenFailure(archive.get()));
            result = kEntryDamaged;
            continue;
        }
        // Written under a private name beside the target and renamed over
        // it: an existing link of that name is replaced, never followed.
        const std::string target = folder + BaseName(name);
        PrivateFile out;
        // A target that cannot be created stops the whole extraction, and files already placed
        // stay.
        if (!out.Create(target)) {
            messages_.push_back("cannot write " + target + ErrorReason(errno));
            return kWriteFailed;
        }
        // An entry's declared size is not trusted: its bytes are counted,
        // and inflating stops once they pass the declared size or what is
        // left of the limit.
        zip_stat_t st;
        zip_stat_init(&st);
        const bool sizeKnown = zip_stat_index(archive.get(), index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE);
        // most = min(declared size, what is left of the limit). With a limit of 100, 60 unpacked
        // and 50 declared, left is 40 and most is 40.
        const unsigned long long left = unpackLimit_ > unpacked ? unpackLimit_ - unpacked : 0;
        const unsigned long long most = sizeKnown && st.size < left ? st.size : left;
        unsigned long long got = 0;
        bool ok = true;
        bool readFailed = false;
        int writeError = 0;  // why the file could not be written
        std::string damage;
        for (;;) {
            zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
            if (n < 0) { ok = false; readFailed = true; break; }
            if (n == 0) break;
            got += static_cast<unsigned long long>(n);
            // The block that crosses `most` is read but not written, so inflating stops at most
            // plus one block.
            if (got > most) {
                ok = false;
                readFailed = true;
                // The message names the declared size when that was the bound, and otherwise the
                // remaining limit.
                damage = sizeKnown && st.size <= left ? ": it holds more than the " + std::to_string(st.size) +
                                                            " bytes it declares"
                                                      : ": it holds more than the " + std::to_string(left) +
                                                            " bytes left of what any county takes";
                break;
            }
            if (std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out.get()) != static_cast<size_t>(n)) {
                ok = false;
                writeError = errno;
                break;
            }
        }
        // Fewer bytes than declared is damage too.
        if (ok && sizeKnown && got != st.size) {
            ok = false;
            readFailed = true;
            damage = ": it holds " + std::to_string(got) + " bytes, not the " + std::to_string(st.size) +
                     " it declares";
        }
        if (ok && IsSymbolicLink(target)) ::unlink(target.c_str());
        if (ok && !out.Place()) {
            ok = false;
            writeError = errno;
        }
        // A read failure discards this entry and goes on to the next; a write failure stops the
        // extraction.
        if (!ok) {
            out.Discard();
            if (readFailed) {
                messages_.push_back("archive entry " + name + " is damaged" + damage);
                result = kEntryDamaged;
                continue;
            }
            messages_.push_back("cannot write " + target + ErrorReason(writeError));
            return kWriteFailed;
        }
        ++written;
        // Only placed entries count against the limit.
        unpacked += got;
    }
    // kNothingMatches is returned only when nothing was written and nothing was refused or
    // damaged.
    if (written == 0 && result == kSuccess) return kNothingMatches;
    return result;
}

}  // namespace platform
