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

}  // namespace platform
