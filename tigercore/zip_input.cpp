#include "tigercore/zip_input.h"

#include "platform/error_reason.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shapeio/layer_output.h"
#include "shapeio/stream_io.h"

#include <cerrno>
#include <vector>

namespace tigercore {

UnpackedCounty UnpackCounty(platform::ZipControl& zip, const std::string& archive, const std::string& unzipFolder,
                            const std::string& masks, const std::string& typeOneSuffix,
                            const std::string& fallbackName, platform::FolderLock& hold,
                            shapeio::JobServices& services) {
    UnpackedCounty county;
    county.typeOnePath = unzipFolder + "/" + fallbackName;
    bool waited = false;
    switch (zip.HoldExtractFolder(unzipFolder, archive, hold, waited)) {
        case platform::ZipControl::FolderHold::kHeld: break;
        case platform::ZipControl::FolderHold::kLink:
            // Nothing is unpacked through a link planted where the folder goes.
            services.WriteLogLine(shapeio::LinkRefusal(unzipFolder));
            services.FailCounty();
            county.failed = true;
            return county;
        case platform::ZipControl::FolderHold::kNotMade:
            services.WriteLogLine(platform::FolderNotMadeLine(unzipFolder + "/", errno));
            county.failed = true;
            return county;
        case platform::ZipControl::FolderHold::kNotHeld:
            services.WriteLogLine("Could not hold the folder " + unzipFolder + " to unpack " + archive +
                                  shapeio::SystemReason());
            county.failed = true;
            return county;
    }
    if (waited) services.WriteLogLine("Waited for another job that unpacked into " + unzipFolder);
    zip.SetFileSpecs(masks);

    // The type 1 file is taken under the name the archive holds; one of
    // another family of files (.rt1, .bw1, .f61) when the archive has none
    // of the edition's, so that the county is refused for its family.
    const std::string suffix = platform::ToLower(typeOneSuffix);
    std::vector<std::string> typeOneNames, otherFamilyNames;
    auto listing = std::move(zip.OnListingFile);
    zip.OnListingFile = [&](const std::string& name) {
        const std::string lower = platform::ToLower(name);
        const std::string ending = lower.size() > suffix.size() ? lower.substr(lower.size() - suffix.size()) : "";
        if (ending == suffix) typeOneNames.push_back(name);
        else if (ending == ".rt1" || ending == ".bw1" || ending == ".f61") otherFamilyNames.push_back(name);
    };
    short listed = zip.ListMatchingFiles();
    zip.OnListingFile = std::move(listing);
    if (typeOneNames.empty()) typeOneNames.swap(otherFamilyNames);
    const std::string typeOneName = typeOneNames.empty() ? std::string() : typeOneNames.front();
    // An archive of several counties: the first is converted, and the log
    // names it and each one that is not.
    if (typeOneNames.size() > 1) {
        services.WriteLogLine("The archive " + archive + " holds " + std::to_string(typeOneNames.size()) +
                              " counties: " + typeOneName + " is converted");
        for (size_t k = 1; k < typeOneNames.size(); ++k)
            services.WriteLogLine(typeOneNames[k] + " of the archive " + archive + " is not converted");
    }
    // An archive that cannot be read at all is told once, with why.
    const bool unreadable = listed == platform::ZipControl::kArchiveUnreadable;
    if (!unreadable) {
        for (const std::string& message : zip.Messages()) services.WriteLogLine(message);
    }
    if (listed == platform::ZipControl::kNothingMatches) {
        services.ShowMessage("cound not find files to unzip");
        services.WriteLogLine("The archive " + archive + " holds no record file of a county");
    } else if (listed != platform::ZipControl::kSuccess)
        services.ShowMessage("could not read the archive " + archive + zip.Unreadable());

    // What an earlier job of this county left in the folder would be read
    // with what this archive holds.
    const std::string typeOneFile = typeOneName.empty() ? fallbackName : typeOneName;
    for (const std::string& line : zip.RemoveLeftovers(hold, platform::FileTitleOfPath(typeOneFile)))
        services.WriteLogLine(line);

    if (listed == platform::ZipControl::kSuccess) {
        county.failed = zip.ExtractFiles(0) != platform::ZipControl::kSuccess;
        for (const std::string& message : zip.Messages()) services.WriteLogLine(message);
    } else if (listed != platform::ZipControl::kNothingMatches) {
        county.failed = true;
    }
    if (!typeOneName.empty()) county.typeOnePath = unzipFolder + "/" + typeOneName;
    return county;
}

}  // namespace tigercore
