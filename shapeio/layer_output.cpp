/*
 * Decides where a layer's output files go and guards those places. A symbolic link at an output
 * path or its folder is refused with a log line and a failed county. Theme folders are made with a
 * log line for each attempt. PlaceLayerOutput picks the folder and stem by organisation mode,
 * makes the theme folder for '2' and '3', and marks the output not placed when that folder does
 * not stand. Every failure is written to the JobServices log and fails the county.
 */
#include "shapeio/layer_output.h"

#include "platform/error_reason.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <cerrno>

namespace shapeio {

std::string LinkRefusal(const std::string& link) {
    return "Refused the symbolic link " + link + " where an output goes: it is not followed";
}

bool RefusesLink(JobServices& services, const std::string& path) {
    if (!platform::IsSymbolicLink(path)) return false;
    services.WriteLogLine(LinkRefusal(path));
    services.FailCounty();
    return true;
}

// The folder is checked first, and the || stops there when it is refused, so only one refusal is
// logged. An empty folder (a bare file name) checks the file alone.
bool RefusesLayerLink(JobServices& services, const std::string& path) {
    const std::string folder = platform::FolderOfPath(path);
    return (!folder.empty() && RefusesLink(services, folder)) || RefusesLink(services, path);
}

namespace {

// One making of the folder with its log line: whether the folder stands
// there now (errno tells why not).
bool MakeFolderOnce(JobServices& services, const std::string& folder) {
    if (platform::MakeDirectory(folder)) {
        services.WriteLogText("directory " + folder + " created\n");
        services.FolderMade(folder);
        return true;
    }
    // The log write may change errno, so the make's own error is saved and restored here for the
    // caller to read.
    const int error = errno;
    services.WriteLogText("directory " + folder + " not created\n");
    errno = error;
    // A failed make still counts as standing when something already exists there and it is a
    // directory or a symbolic link. EEXIST on a plain file, or any other error, gives false.
    return error == EEXIST && (platform::IsDirectory(folder) || platform::IsSymbolicLink(folder));
}

void SayFolderNotMade(JobServices& services, const std::string& folder, int error) {
    services.WriteLogLine(platform::FolderNotMadeLine(folder, error));
    services.FailCounty();
}

}  // namespace

bool MakeFolderLogged(JobServices& services, const std::string& folder) {
    if (MakeFolderOnce(services, folder)) return true;
    // MakeFolderOnce leaves errno as the make set it, so it is read here before anything else can
    // change it.
    SayFolderNotMade(services, folder, errno);
    return false;
}

std::string MergedLayerPath(const CountyOutput& county, const char* themeFolder, const std::string& mergedStem,
                            const char* extension) {
    return county.outputPrefix + themeFolder + "/" + mergedStem + extension;
}

LayerOutput PlaceLayerOutput(JobServices& services, const CountyOutput& county, const char* themeFolder,
                             const std::string& countyStem, const std::string& mergedStem, int folderMakes) {
    LayerOutput output;
    output.organisationMode = county.organisationMode;
    if (county.organisationMode == '2' || county.organisationMode == '3') {
        output.folder = county.outputPrefix + themeFolder + "/";
        const int makes = county.organisationMode == '3' ? folderMakes : 1;
        bool stands = true;
        int error = 0;
        // Only the last attempt decides the outcome. For example, with folderMakes 2 the first
        // make creates the folder, and the second logs "not created" with EEXIST but still returns
        // true because a directory stands there.
        for (int i = 0; i < makes; ++i) {
            stands = MakeFolderOnce(services, output.folder);
            // The error is kept per attempt because the failure is only said after the loop.
            error = errno;
        }
        if (!stands) {
            SayFolderNotMade(services, output.folder, error);
            output.placed = false;
        }
        output.fileStem = county.organisationMode == '3' ? mergedStem : countyStem;
    } else {
        output.folder = county.outputPrefix;
        output.fileStem = countyStem;
    }
    return output;
}

}  // namespace shapeio
