/*
 * Turns a failed open or read of a county file into log text. The path is looked up whatever the
 * case of its name, and the kind of lookup result chooses the wording. Both entry points save
 * errno at once, because the lookup can change it. ReasonFor restores either that saved value or
 * the lookup's own error before asking for the system reason.
 */
#include "tigercore/unreadable_file.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "shapeio/stream_io.h"

#include <cerrno>

namespace tigercore {

namespace {

// The reason of a failure whose errno is `error`, for what was found.
std::string ReasonFor(const platform::FoundFile& found, int error) {
    using Kind = platform::FoundFile::Kind;
    if (found.kind == Kind::kTwoNames)
        return " (there under two names that differ only in case: " + found.path + " and " + found.other + ")";
    // When NoFileKind gives no kind, the errno reason below applies instead.
    const std::string kind = found.kind == Kind::kNoFile ? platform::NoFileKind(found.path) : "";
    if (!kind.empty()) {
        const bool text = platform::ToLower(platform::ExtensionOfPath(found.path)) == "met";
        return " (" + kind + (text ? ", not a text file)" : ", not a record file)");
    }
    // For an unsearchable folder, the lookup's own error explains the failure; otherwise the errno
    // saved at the failed open or read does.
    errno = found.kind == Kind::kUnsearched ? found.error : error;
    const std::string reason = shapeio::SystemReason();
    if (found.kind != Kind::kUnsearched || reason.empty()) return reason;
    // " (why)" becomes " (the folder <folder> cannot be searched: why)".
    return " (the folder " + found.folder + " cannot be searched: " + reason.substr(2);
}

}  // namespace

std::string UnreadableReason(const std::string& path) {
    // errno is saved before LookUpAnyCase runs, since that lookup can overwrite it.
    const int error = errno;
    return ReasonFor(platform::LookUpAnyCase(path), error);
}

std::string UnreadableFileLine(const std::string& path) {
    const int error = errno;
    const platform::FoundFile found = platform::LookUpAnyCase(path);
    if (found.kind == platform::FoundFile::Kind::kUnlisted) {
        errno = found.error;
        const std::string folder = platform::DirectoryOfPath(path);
        // An empty folder part stands for the current folder and is shown as "./".
        return "Could not list the folder " + (folder.empty() ? std::string("./") : folder) +
               shapeio::SystemReason() + " to find " + platform::FileNameOfPath(path) +
               " whatever the case of its name: a folder of the county that cannot be listed stops it";
    }
    if (found.kind == platform::FoundFile::Kind::kUnsearched) {
        errno = found.error;
        return "Could not search the folder " + found.folder + shapeio::SystemReason() + " to find " +
               platform::FileNameOfPath(path) + ": a folder of the county that cannot be searched stops it";
    }
    if (found.kind == platform::FoundFile::Kind::kTwoNames) {
        return "Could not tell which of " + found.path + " and " + found.other +
               " to read: a file of the county under two names that differ only in case stops it";
    }
    return "Could not read " + found.path + ReasonFor(found, error) +
           ": a file of the county that is there but cannot be read stops it";
}

}  // namespace tigercore
