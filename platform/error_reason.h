// The reason of a failed system call as every line of this system gives it:
// the system's text, its first letter in lower case, in brackets after a
// space.
#pragma once

#include <string>

namespace platform {

// " (no space left on device)" for ENOSPC, " (not a regular file)" for an
// opening refused because no regular file stands there (kNotRegularFile);
// "" for 0.
std::string ErrorReason(int error);

// The line of a folder that could not be made, `error` the errno of its
// making: "Could not make the folder <folder> (permission denied)"; when
// something else stands at its name, what it is ("... (a file stands
// there)", "(a FIFO stands there)").
std::string FolderNotMadeLine(const std::string& folder, int error);

}  // namespace platform
