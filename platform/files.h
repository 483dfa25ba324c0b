// File and directory services: owned C streams, record files found whatever
// the case of their names, one-level directory creation.
#pragma once

#include "platform/file_ptr.h"
#include "platform/streams.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// The errno of an opening refused because what stands at the path is no
// regular file (a FIFO, a socket, a device, a folder): it is neither read
// nor written, so that nothing waits on it. Every opening below refuses
// such a file.
inline constexpr int kNotRegularFile = ENODEV;
// " (not a regular file)" right after an opening refused so; "" after any
// other failure, whose line stays as it is.
std::string NotRegularReason();
// The errno of an opening refused because the record file looked for
// stands there under two names that differ only in case
// (FoundFile::Kind::kTwoNames): neither is read.
inline constexpr int kNameInTwoCases = ENOTUNIQ;

// Opens a regular file as std::fopen does with `mode`, without waiting on
// what stands there; null when it cannot (errno kNotRegularFile for a file
// of another kind).
FilePtr OpenFile(const std::string& path, const char* mode);

// Closes the stream and reports whether everything written reached the file.
bool CloseFile(FilePtr& file);

// What stands in a folder under the file name of `path` without regard to
// case (the directory part is taken as it is), a symbolic link judged by
// what it leads to. A record file (IsRecordFile) stands there under one
// name, or the county's files leave a doubt: two names of it that differ
// only in case, and are not one file, are kTwoNames. Another file (a .met,
// beside which a county converted into its own folder leaves its copy
// under the lower-case suffix) is taken by its exact name when it is
// there, else by the first name in byte order.
struct FoundFile {
    enum class Kind {
        kFile,        // a regular file, or a name whose opening tells why it cannot be read
        kMissing,     // no such name
        kNoFile,      // a folder, FIFO, socket or device, a link to nothing or in a loop
        kUnlisted,    // the folder could not be listed: nothing can be told of the name
        kUnsearched,  // a folder on the way could not be searched: nothing can be told of the name
        kTwoNames,    // a record file's name stands there in two cases
    };
    Kind kind = Kind::kMissing;
    // The name found (kFile, kNoFile; kTwoNames: the exact one, else the
    // first in byte order), else the path looked for.
    std::string path;
    std::string other;   // kTwoNames: the other name
    std::string folder;  // kUnsearched: the folder that could not be searched ("./" for the current one)
    int error = 0;       // kUnlisted, kUnsearched: why the folder could not be listed or searched
};
FoundFile LookUpAnyCase(const std::string& path);

// What stands at `path` when it is no regular file: "a folder", "a FIFO",
// "a socket", "a device", "a link to nothing", "a link in a loop of links",
// "a link to a folder" ...; empty for a regular file or a link to one, and
// where nothing is there.
std::string NoFileKind(const std::string& path);

// The path of an existing regular file (LookUpAnyCase); empty when there
// is none (errno ENOENT, also for a name that is no regular file) or when
// its folder cannot be listed (errno says why). A record file under two
// names gives the one LookUpAnyCase names first, and a name in a folder
// that cannot be searched the path as it is (OpenAnyCase refuses both,
// saying why).
std::string FindFileAnyCase(const std::string& path);

// The county's type 1 file beside a record file of another type of its
// county (TGR25025.RTA beside TGR25025.RT1, .BW3 beside .BW1, .F62 beside
// .F61), found whatever the case of its name; empty when `path` is no such
// file or the type 1 file is not there.
std::string TypeOneFileBeside(const std::string& path);
// Whether `path` names, by its suffix in any case, a record file of a type
// other than 1 of any edition's family (.rt2, .rta, .bw3, .f62 ...).
bool IsOtherRecordFile(const std::string& path);
// The same for a record file of any type, type 1 included.
bool IsRecordFile(const std::string& path);

// Opens `path` for reading, finding its file name whatever the case
// (LookUpAnyCase). Null when it cannot: errno ENOENT only when no such name
// is there; kNotRegularFile when what stands there is no regular file, never
// opened (a FIFO is not waited on); kNameInTwoCases for a record file under
// two names; else why the file, or its folder, could not be read. `found`
// (when given) gets the path of the file opened, or becomes empty.
FilePtr OpenAnyCase(const std::string& path, const char* mode, std::string* found = nullptr);

// Makes one directory; its parent must exist. False when it could not be made,
// which includes a directory that exists already.
bool MakeDirectory(const std::string& path);

bool FileExists(const std::string& path);
// What stands at `path`, a symbolic link itself not followed; `size` (when
// given) gets the length of what is there.
enum class PathKind { kMissing, kLink, kRegular, kOther };
PathKind KindOfPath(const std::string& path, long long* size = nullptr);
// True when both paths name one existing file (the same device and inode),
// whatever their names.
bool SameFile(const std::string& a, const std::string& b);
// Renames `from` to `to`, replacing `to`; false when it cannot, and when
// `to` is a symbolic link (errno ELOOP): a link is never replaced.
bool RenameFile(const std::string& from, const std::string& to);
bool IsDirectory(const std::string& path);
// Removes a file (a symbolic link itself, never what it points to).
bool RemoveFile(const std::string& path);
// RemoveFile, then its folder synchronised: the file is gone for good when
// it returns true; false (errno says why) when it could not be removed.
bool RemoveFileDurably(const std::string& path);
// True when `path` itself is a symbolic link (a trailing '/' ignored).
bool IsSymbolicLink(const std::string& path);
// Opens an existing regular file for reading and writing ("r+b") without
// following a symbolic link; null when it cannot (errno ELOOP for a link,
// kNotRegularFile for a file of another kind).
FilePtr OpenToUpdate(const std::string& path);
// Opens a file for appending ("a"), made when it is not there, never
// through a symbolic link; null when it cannot (errno ELOOP for a link,
// kNotRegularFile for a file of another kind).
FilePtr OpenToAppend(const std::string& path);
// Opens an existing regular file for appending ("a"), never through a
// symbolic link and without waiting on what is no regular file; null when
// it cannot (errno ELOOP for a link, kNotRegularFile for a file of another
// kind).
FilePtr OpenExistingToAppend(const std::string& path);
// Creates a new file for writing ("wb") that must not exist yet, not even
// as a link; null when it cannot.
FilePtr CreateNewFile(const std::string& path);
// True when the open descriptor `fd` is the very file (or folder) at `path`,
// which is no link.
bool IsOpenedAt(int fd, const std::string& path);

// flock(fd, operation), tried again when a signal interrupts it: 0, or -1
// with errno set.
int LockDescriptor(int fd, int operation);
// `folder` and the folders right below it that are no symbolic links, each
// followed by '/'.
std::vector<std::string> FolderAndSubfolders(const std::string& folder);
// Makes what was written to `file` durable (flushed and synchronised).
bool SyncFile(std::FILE* file);
// Flushes `file` and cuts (or lengthens) it to `length` bytes.
bool TruncateFile(std::FILE* file, long long length);
// Makes the entries of a folder (renames, removals) durable.
bool SyncFolder(const std::string& folder);
// Makes what was written to the regular file at `path` durable, opening it
// without following a symbolic link; false (errno set) when it cannot.
bool SyncPath(const std::string& path);

// True when `path` (an existing directory) lies on a file system mounted
// read-only.
bool IsReadOnlyFileSystem(const std::string& path);

// Removes the folder `path` when it is empty (never through a link);
// false (errno set) when it is not removed.
bool RemoveEmptyFolder(const std::string& path);

// Names of the entries of a directory (without "." and ".."), sorted.
std::vector<std::string> ListDirectory(const std::string& path);
// The same; false (errno set) when the directory cannot be read whole.
bool ReadDirectory(const std::string& path, std::vector<std::string>& names);

// Case-insensitive match of a name against a mask with '*' and '?'.
bool MatchesMask(const std::string& name, const std::string& mask);

std::string ToUpper(std::string text);
std::string ToLower(std::string text);

}  // namespace platform
