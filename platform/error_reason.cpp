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

}  // namespace platform
