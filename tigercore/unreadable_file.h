// What the log says of a file of the county that is there but cannot be
// read: the name found whatever the case (platform::LookUpAnyCase), and
// why: what stands there when it is no file, else the reason of the
// opening or read that failed.
#pragma once

#include <string>

namespace tigercore {

// Why the file of the county looked for at `path` could not be opened or
// read, right after the failure (errno as it left it): " (a folder, not a
// record file)", " (a link to nothing, not a record file)" for a name that
// is no regular file (a .met is "not a text file"), else " (permission
// denied)" and the like.
std::string UnreadableReason(const std::string& path);

// The log line of such a file: "Could not read <name found><reason>: a
// file of the county that is there but cannot be read stops it"; where the
// folder could not be listed to find the name, "Could not list the folder
// <folder> (<why>) to find <name> whatever the case of its name: a folder
// of the county that cannot be listed stops it".
std::string UnreadableFileLine(const std::string& path);

}  // namespace tigercore
