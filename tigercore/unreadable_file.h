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
// is no regular file (a .met is "not a text file"); " (there under two
// names that differ only in case: <name> and <name>)"; " (the folder
// <folder> cannot be searched: permission denied)"; else " (permission
// denied)" and the like.
std::string UnreadableReason(const std::string& path);

// The log line of such a file: "Could not read <name found><reason>: a
// file of the county that is there but cannot be read stops it"; where the
// folder could not be listed to find the name, "Could not list the folder
// <folder> (<why>) to find <name> whatever the case of its name: a folder
// of the county that cannot be listed stops it"; where a folder on its way
// could not be searched, "Could not search the folder <folder> (<why>) to
// find <name>: a folder of the county that cannot be searched stops it";
// for a record file under two names, "Could not tell which of <name> and
// <name> to read: a file of the county under two names that differ only
// in case stops it".
std::string UnreadableFileLine(const std::string& path);

}  // namespace tigercore
