/*
 * Wraps POSIX calls into the file services declared in files.h, keeping the reason of each failure
 * in errno and restoring it where a later close would change it. OpenFile, OpenToUpdate and the
 * append openers go through OpenRegular, which refuses anything but a regular file without
 * blocking on a FIFO. Calls that change the file system report it through TellFileChange, always
 * after the call succeeds. LookUpAnyCase finds a name whatever its case from the sorted listing of
 * ReadDirectory, and FindFileAnyCase and OpenAnyCase turn its kind into a path or a stream plus an
 * errno.
 */
#include "platform/files.h"

#include "platform/error_reason.h"
#include "platform/file_changes.h"
#include "platform/paths.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

bool CloseFile(FilePtr& file) {
    // ferror is read before fclose because the stream is gone afterwards; release hands the FILE
    // to fclose so the FilePtr does not close it again, and both results must hold.
    if (!file) return false;
    bool ok = std::ferror(file.get()) == 0;
    ok = (std::fclose(file.release()) == 0) && ok;
    return ok;
}

std::string ToUpper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string ToLower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool FileExists(const std::string& path) {
    struct stat st;
    // stat follows links, so a link to a regular file counts as one.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

PathKind KindOfPath(const std::string& path, long long* size) {
    struct stat st;
    // ENOTDIR means a part of the path is no folder, so the name is as missing as with ENOENT; any
    // other failure, such as EACCES, gives kOther.
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? PathKind::kMissing : PathKind::kOther;
    // lstat does not follow a link, so for kLink this is the size of the link itself, not of its
    // target.
    if (size) *size = static_cast<long long>(st.st_size);
    if (S_ISLNK(st.st_mode)) return PathKind::kLink;
    return S_ISREG(st.st_mode) ? PathKind::kRegular : PathKind::kOther;
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool RemoveFile(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return false;
    TellFileChange(FileChange::Kind::kRemove, path);
    return true;
}

bool IsSymbolicLink(const std::string& path) {
    std::string bare = path;
    while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
    struct stat st;
    return !bare.empty() && ::lstat(bare.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

namespace {

// Opens `path` with `flags` when a regular file stands there (or is made):
// opened without waiting, so that a FIFO never holds the open up (one
// without a reader refuses a writer: ENXIO), then the waiting of reads and
// writes given back. -1 with errno kNotRegularFile for a file of another
// kind.
int OpenRegular(const std::string& path, int flags) {
    long long size = 0;
    // Looked up only when changes are observed and the open may create, so a kCreate or kTruncate
    // is told only when it happens: "w" on a 10-byte file tells kTruncate, on an empty one
    // nothing.
    const bool existed =
        !ObservingFileChanges() || (flags & O_CREAT) == 0 || KindOfPath(path, &size) != PathKind::kMissing;
    // O_NONBLOCK makes a FIFO open return at once; a write-only open of one without a reader fails
    // with ENXIO, mapped below to kNotRegularFile.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == ENXIO) errno = kNotRegularFile;
        return -1;
    }
    struct stat st;
    int error = 0;
    if (::fstat(fd, &st) != 0) {
        error = errno;
    } else if (!S_ISREG(st.st_mode)) {
        error = kNotRegularFile;
    } else {
        const int status = ::fcntl(fd, F_GETFL);
        // Blocking is restored so that reads and writes on the stream behave as with std::fopen.
        if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) error = errno;
    }
    if (error == 0) {
        if (!existed) TellFileChange(FileChange::Kind::kCreate, path);
        else if ((flags & O_TRUNC) && size > 0) TellFileChange(FileChange::Kind::kTruncate, path);
        return fd;
    }
    ::close(fd);
    // close may overwrite errno, so the saved reason is put back.
    errno = error;
    return -1;
}

// The open(2) flags of a std::fopen mode; -1 for a mode it does not take.
int FlagsOfMode(const char* mode) {
    int flags = 0;
    // An empty mode reaches the default case and gives -1.
    switch (mode[0]) {
        case 'r': flags = O_RDONLY; break;
        case 'w': flags = O_WRONLY | O_CREAT | O_TRUNC; break;
        case 'a': flags = O_WRONLY | O_CREAT | O_APPEND; break;
        default: return -1;
    }
    // Letters other than '+' and 'x', such as 'b', change nothing: "a+b" gives O_RDWR | O_CREAT |
    // O_APPEND.
    for (const char* c = mode + 1; *c; ++c) {
        if (*c == '+') flags = (flags & ~(O_RDONLY | O_WRONLY)) | O_RDWR;
        else if (*c == 'x') flags |= O_EXCL;
    }
    return flags;
}

}  // namespace

// Reads errno, so it is only meaningful right after the failed opening, before another call
// changes errno.
std::string NotRegularReason() { return errno == kNotRegularFile ? ErrorReason(errno) : std::string(); }

FilePtr OpenFile(const std::string& path, const char* mode) {
    const int flags = FlagsOfMode(mode);
    if (flags < 0) {
        errno = EINVAL;
        return FilePtr();
    }
    const int fd = OpenRegular(path, flags);
    // No O_NOFOLLOW here, unlike the openers below, so a symbolic link is followed.
    return fd < 0 ? FilePtr() : StreamOver(fd, mode, path);
}

FilePtr OpenToUpdate(const std::string& path) {
    // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link.
    return StreamOver(OpenRegular(path, O_RDWR | O_NOFOLLOW), "r+b", path);
}

FilePtr OpenToAppend(const std::string& path) {
    return StreamOver(OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW), "a", path);
}

FilePtr OpenExistingToAppend(const std::string& path) {
    return StreamOver(OpenRegular(path, O_WRONLY | O_APPEND | O_NOFOLLOW), "a", path);
}

FilePtr CreateNewFile(const std::string& path) {
    // O_CREAT with O_EXCL fails on any name already there, a dangling link included, so no FIFO
    // check is needed; the change is told only when the descriptor was made.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) TellFileChange(FileChange::Kind::kCreate, path);
    return StreamOver(fd, "wb", path);
}

bool IsOpenedAt(int fd, const std::string& path) {
    struct stat opened, named;
    // Comparing device and inode of the descriptor and of the name shows whether the name was
    // replaced since the open; lstat means a link at `path` matches no opened file.
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

int LockDescriptor(int fd, int operation) {
    int locked;
    // Only EINTR is retried; any other failure is returned at once with errno kept.
    while ((locked = ::flock(fd, operation)) != 0 && errno == EINTR) {
    }
    return locked;
}

std::vector<std::string> FolderAndSubfolders(const std::string& folder) {
    // "" becomes "./" and a missing slash is added, so "data" gives "data/" and then "data/a/" for
    // each subfolder; lstat leaves out links to folders, and an unreadable folder yields just the
    // prefix.
    const std::string prefix = folder.empty() ? std::string("./") : folder.back() == '/' ? folder : folder + "/";
    std::vector<std::string> folders{prefix};
    for (const std::string& name : ListDirectory(prefix)) {
        struct stat st;
        if (::lstat((prefix + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) folders.push_back(prefix + name + "/");
    }
    return folders;
}

bool SyncFile(std::FILE* file) {
    // fflush moves the stdio buffer into the file before fsync, else the buffered bytes would not
    // be made durable.
    if (!file || std::fflush(file) != 0 || ::fsync(DescriptorOf(file)) != 0) return false;
    TellFileChange(FileChange::Kind::kSyncFile, ObservedPath(file));
    return true;
}

bool TruncateFile(std::FILE* file, long long length) {
    // Flushing first writes buffered bytes before the cut rather than after it, where they would
    // lengthen the file again.
    if (!file || std::fflush(file) != 0 || ::ftruncate(DescriptorOf(file), static_cast<off_t>(length)) != 0) {
        return false;
    }
    TellFileChange(FileChange::Kind::kTruncate, ObservedPath(file), std::string(), length);
    return true;
}

namespace {

// Syncs what `path` opened with `flags` names, keeping the reason of a
// failure in errno.
bool SyncOpened(const char* path, int flags) {
    // O_RDONLY is added because a folder cannot be opened for writing, and fsync works on a
    // read-only descriptor.
    const int fd = ::open(path, flags | O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // Saved before close so the reason of a failed fsync survives.
    const int error = errno;
    ::close(fd);
    if (synced) {
        TellFileChange((flags & O_DIRECTORY) ? FileChange::Kind::kSyncFolder : FileChange::Kind::kSyncFile, path);
    }
    errno = error;
    return synced;
}

}  // namespace

bool SyncFolder(const std::string& folder) { return SyncOpened(folder.empty() ? "." : folder.c_str(), O_DIRECTORY); }

bool RemoveFileDurably(const std::string& path) { return RemoveFile(path) && SyncFolder(DirectoryOfPath(path)); }

// O_NONBLOCK keeps a FIFO at `path` from holding the open up.
bool SyncPath(const std::string& path) { return SyncOpened(path.c_str(), O_NOFOLLOW | O_NONBLOCK); }

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    // stat follows links, so a link and its target count as one file; either name missing gives
    // false.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool RenameFile(const std::string& from, const std::string& to) {
    // rename would replace the link itself, so a link at `to` is refused before renaming.
    if (IsSymbolicLink(to)) {
        errno = ELOOP;
        return false;
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    TellFileChange(FileChange::Kind::kRename, from, to);
    return true;
}

bool MakeDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) != 0) return false;
    TellFileChange(FileChange::Kind::kMakeFolder, path);
    return true;
}

bool IsReadOnlyFileSystem(const std::string& path) {
    struct statvfs vfs;
    // A path that statvfs cannot look at counts as not read-only.
    if (::statvfs(path.c_str(), &vfs) != 0) return false;
    return (vfs.f_flag & ST_RDONLY) != 0;
}

bool RemoveEmptyFolder(const std::string& path) {
    if (::rmdir(path.c_str()) != 0) return false;
    TellFileChange(FileChange::Kind::kRemoveFolder, path);
    return true;
}

bool ReadDirectory(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(path.empty() ? "." : path.c_str());
    if (!dir) return false;
    // readdir returns null both at the end and on an error, so errno is cleared first and read
    // afterwards to tell them apart.
    errno = 0;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    const int error = errno;
    ::closedir(dir);
    // Sorting gives byte order, which LookUpAnyCase relies on for the "first" name; names read
    // before an error are kept even when false is returned.
    std::sort(names.begin(), names.end());
    errno = error;
    return error == 0;
}

std::vector<std::string> ListDirectory(const std::string& path) {
    std::vector<std::string> names;
    // A folder that cannot be read gives an empty list; the failure is not reported.
    ReadDirectory(path, names);
    return names;
}

namespace {

// Whether a name found stands for a regular file to open: a link is judged
// by what it leads to; one whose target cannot be looked at (a folder on
// its way that cannot be searched) is opened, which tells why.
FoundFile::Kind KindFound(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? FoundFile::Kind::kFile : FoundFile::Kind::kNoFile;
    // A stat failure other than a missing name or a link loop (EACCES, for one) counts as kFile,
    // so that opening it reports the reason.
    return errno == ENOENT || errno == ELOOP || errno == ENOTDIR ? FoundFile::Kind::kNoFile : FoundFile::Kind::kFile;
}

// The first folder on the way to `path` in which what lies cannot be
// looked at (the next part of the path fails lstat for another reason than
// not being there), `error` then why; the folder of `path`, `error` kept,
// when none is found.
std::string FolderNotSearched(const std::string& path, int& error) {
    std::string::size_type folderEnd = 0;  // the folder is path.substr(0, folderEnd); "" the current one
    for (;;) {
        // Each turn looks at the path up to the next '/', so "a/b/c" tries "a", "a/b", then
        // "a/b/c"; when only "a/b/c" fails with EACCES the result is "a/b/".
        const std::string::size_type next = path.find('/', folderEnd);
        // A leading '/' or a repeated one would give an empty or repeated prefix, so it is stepped
        // over.
        if (next == folderEnd) {
            folderEnd = next + 1;  // the root, or "//"
            continue;
        }
        struct stat st;
        if (::lstat(path.substr(0, next).c_str(), &st) != 0 && errno != ENOENT && errno != ENOTDIR) {
            error = errno;
            break;
        }
        if (next == std::string::npos) {
            // When every part could be looked at, the folder of `path` is returned and `error`
            // stays as the caller set it.
            folderEnd = path.rfind('/') + 1;  // 0 when it has none
            break;
        }
        folderEnd = next + 1;
    }
    return folderEnd == 0 ? std::string("./") : path.substr(0, folderEnd);
}

}  // namespace

FoundFile LookUpAnyCase(const std::string& path) {
    FoundFile found;
    found.path = path;
    struct stat st;
    const bool exact = ::lstat(path.c_str(), &st) == 0;
    // A failure other than a missing name means the path itself could not be searched, which
    // FolderNotSearched narrows down.
    if (!exact && errno != ENOENT && errno != ENOTDIR) {
        found.kind = FoundFile::Kind::kUnsearched;
        found.error = errno;
        found.folder = FolderNotSearched(path, found.error);
        return found;
    }
    const bool recordFile = IsRecordFile(path);
    // An exact name that is no record file is taken without listing; a record file is always
    // listed so that a second spelling is found.
    if (exact && !recordFile) {
        found.kind = KindFound(path);
        return found;
    }
    const std::string::size_type slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path ending in '/' has no name to match and is reported kMissing.
    if (name.empty()) return found;
    std::vector<std::string> entries;
    // A folder that cannot be listed says nothing of what it holds, but
    // for the exact name.
    if (!ReadDirectory(dir.empty() ? "." : dir, entries)) {
        if (exact) {
            found.kind = KindFound(path);
        } else if (errno != ENOENT && errno != ENOTDIR) {
            // A folder that is not there holds nothing.
            found.kind = FoundFile::Kind::kUnlisted;
            found.error = errno;
        }
        return found;
    }
    // Names are compared in lower case, so "TGR25025.RT1" matches "tgr25025.rt1".
    const std::string wanted = ToLower(name);
    std::vector<std::string> names;  // the entries of the name, whatever their case
    for (const std::string& entry : entries) {
        if (ToLower(entry) == wanted) names.push_back(dir + entry);
    }
    if (!exact && names.empty()) return found;
    // The exact name wins; otherwise the first in sorted order.
    found.path = exact ? path : names.front();
    found.kind = KindFound(found.path);
    for (const std::string& other : names) {
        // Only record files look for a second name; one that is the same inode, as a
        // case-insensitive file system gives, is no second name.
        if (!recordFile || other == found.path || SameFile(other, found.path)) continue;
        found.kind = FoundFile::Kind::kTwoNames;
        found.other = other;
        break;
    }
    return found;
}

std::string NoFileKind(const std::string& path) {
    struct stat st;
    // Where nothing can be looked at the result is empty, as for a regular file.
    if (::lstat(path.c_str(), &st) != 0) return std::string();
    std::string link;
    if (S_ISLNK(st.st_mode)) {
        if (::stat(path.c_str(), &st) != 0) {
            if (errno == ELOOP) return "a link in a loop of links";
            return errno == ENOENT || errno == ENOTDIR ? "a link to nothing" : std::string();
        }
        link = "a link to ";
    }
    const char* kind = S_ISREG(st.st_mode)                         ? nullptr
                       : S_ISDIR(st.st_mode)                       ? "a folder"
                       : S_ISFIFO(st.st_mode)                      ? "a FIFO"
                       : S_ISSOCK(st.st_mode)                      ? "a socket"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                    : "no regular file";
    // A link to a regular file gives a null kind, so the "a link to " prefix is dropped too and
    // the result is empty.
    return kind ? link + kind : std::string();
}

std::string FindFileAnyCase(const std::string& path) {
    const FoundFile found = LookUpAnyCase(path);
    switch (found.kind) {
        case FoundFile::Kind::kFile:
        case FoundFile::Kind::kTwoNames:
        // kUnsearched keeps the path as given, since LookUpAnyCase never replaces it there.
        case FoundFile::Kind::kUnsearched: return found.path;
        case FoundFile::Kind::kUnlisted: errno = found.error; break;
        default: errno = ENOENT; break;
    }
    return std::string();
}

bool IsRecordFile(const std::string& path) {
    const std::string extension = ToLower(ExtensionOfPath(path));
    // The lower-cased extension must have three characters whose first two name a family; the
    // third may be any character.
    if (extension.size() != 3) return false;
    const std::string family = extension.substr(0, 2);
    return family == "rt" || family == "bw" || family == "f6";
}

bool IsOtherRecordFile(const std::string& path) {
    return IsRecordFile(path) && ExtensionOfPath(path).back() != '1';
}

std::string TypeOneFileBeside(const std::string& path) {
    if (!IsOtherRecordFile(path)) return std::string();
    // The last character of the path becomes '1': "TGR25025.RTA" looks up "TGR25025.RT1" whatever
    // its case.
    return FindFileAnyCase(path.substr(0, path.size() - 1) + "1");
}

FilePtr OpenAnyCase(const std::string& path, const char* mode, std::string* foundPath) {
    const FoundFile found = LookUpAnyCase(path);
    // Cleared first so that a failure leaves it empty; set only once the stream is open.
    if (foundPath) foundPath->clear();
    switch (found.kind) {
        case FoundFile::Kind::kFile: {
            // OpenFile may still fail (EACCES, or kNotRegularFile when something else came to
            // stand there since the lookup), and errno then keeps its reason.
            FilePtr file = OpenFile(found.path, mode);
            if (file && foundPath) *foundPath = found.path;
            return file;
        }
        case FoundFile::Kind::kMissing: errno = ENOENT; break;
        case FoundFile::Kind::kNoFile: errno = kNotRegularFile; break;
        case FoundFile::Kind::kTwoNames: errno = kNameInTwoCases; break;
        case FoundFile::Kind::kUnlisted:
        case FoundFile::Kind::kUnsearched: errno = found.error; break;
    }
    return FilePtr();
}

namespace {
// A trace of "abcd" against "a*d": 'a' matches; '*' records the star and resumes at "bcd"; 'd'
// fails on 'b' and 'c', each failure moving the resume point one on, then matches "d" and both
// strings end, so true.
bool MatchFrom(const char* name, const char* mask) {
    // Iterative wildcard match with backtracking to the last '*'.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        unsigned char n = static_cast<unsigned char>(*name);
        unsigned char m = static_cast<unsigned char>(*mask);
        if (m == '*') {
            star = mask++;
            resume = name;
        } else if (m == '?' || (m && std::tolower(m) == std::tolower(n))) {
            ++name;
            ++mask;
        } else if (star) {
            mask = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*mask == '*') ++mask;
    // Stars left at the end of the mask match nothing, so "ab" matches "ab**".
    return *mask == '\0';
}
}  // namespace

bool MatchesMask(const std::string& name, const std::string& mask) {
    return MatchFrom(name.c_str(), mask.c_str());
}

}  // namespace platform
