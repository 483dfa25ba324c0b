#include "platform/error_reason.h"

#include "platform/files.h"

#include <cctype>
#include <cstring>

namespace platform {

std::string ErrorReason(int error) {
    if (error == 0) return std::string();
    if (error == kNotRegularFile) return " (not a regular file)";
    std::string text = std::strerror(error);
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return " (" + text + ")";
}

std::string FolderNotMadeLine(const std::string& folder, int error) {
    // What stands at the folder's name (a trailing '/' left out), which
    // mkdir tells as EEXIST, or as ENOTDIR when the name ends in '/'.
    std::string name = folder;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    const PathKind kind = error == EEXIST || error == ENOTDIR ? KindOfPath(name) : PathKind::kMissing;
    if (kind == PathKind::kMissing) return "Could not make the folder " + folder + ErrorReason(error);
    const std::string what = kind == PathKind::kRegular ? "a file" : NoFileKind(name);
    return "Could not make the folder " + folder + " (" + what + " stands there)";
}

}  // namespace platform
