/*
 * Prepares and closes one county's conversion for both libraries' drivers. OpenCounty names the
 * county from its input, or from the archive it was unpacked from. It also records the input
 * file's size and time, opens the log with its start lines, and makes the output folder by the
 * organisation mode, closing the log again when the folder fails. StartCountyFiles then makes the
 * scratch folder and opens the type 1 file. EndCountyFiles releases the record file, shape points
 * and type A scratch file before ending the scratch folder, and CloseCounty writes the log's end
 * time before FinishCountyScratch. The folder's log lines are kept only because OpenCounty opens
 * the log before making the folder.
 */
#include "tigercore/county_job.h"

#include "platform/error_reason.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/private_file.h"
#include "platform/text.h"
#include "shapeio/kept_files.h"
#include "shapeio/layer_output.h"
#include "shapeio/stream_io.h"
#include "tigercore/shape_points.h"
#include "tigercore/unreadable_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace tigercore {

namespace {

// Fills a zeroed struct through the reentrant localtime_r, so no static buffer shared with other
// callers is used.
std::tm LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// An empty input, or one found in no case of its name or that cannot be statted, yields a default
// record without even the options set; otherwise the record holds the absolute path, the byte
// length and the modification time to the nanosecond.
shapeio::RunRecord RecordOfRun(const std::string& options, const std::string& input) {
    shapeio::RunRecord record;
    // The file read, whatever the case of its name.
    const std::string file = input.empty() ? input : platform::FindFileAnyCase(input);
    struct stat st;
    if (file.empty() || ::stat(file.c_str(), &st) != 0) return record;
    record.options = options;
    record.input = platform::AbsolutePath(file);
    record.inputLength = static_cast<long long>(st.st_size);
    record.modifiedSeconds = static_cast<long long>(st.st_mtim.tv_sec);
    record.modifiedNanoseconds = static_cast<long long>(st.st_mtim.tv_nsec);
    return record;
}

}  // namespace

CountyNames NameCounty(const std::string& inputPath) {
    CountyNames names;
    // A path shorter than three characters is its own extension.
    std::string extension = inputPath.size() >= 3 ? inputPath.substr(inputPath.size() - 3) : inputPath;
    names.baseName = platform::CountyBaseName(inputPath);
    names.namingPath = inputPath;
    // The naming path is rebuilt in the same directory only when CountyBaseName shortens the
    // title, and it keeps the extension's original case.
    if (names.baseName != platform::FileTitleOfPath(inputPath))
        names.namingPath = platform::DirectoryOfPath(inputPath) + names.baseName + "." + extension;
    names.extension = platform::ToUpper(extension);
    // The code is the 5 characters starting 9 before the end: for TGR47001.RT1 (12 characters) it
    // starts at 3, giving 47001; a path shorter than 9 starts at 0 and substr takes what there is.
    long codeStart = static_cast<long>(names.namingPath.size()) - 9;
    if (codeStart < 0) codeStart = 0;
    names.countyCode = names.namingPath.substr(static_cast<size_t>(codeStart), 5);
    return names;
}

bool HasOutputDirectory(const char* outputDir, const std::string& inputPath) {
    // A null pointer and an empty string both count as missing.
    if (outputDir && *outputDir) return true;
    std::fprintf(stderr, "No output directory was given: county %s not converted\n", inputPath.c_str());
    return false;
}

platform::FilePtr OpenCountyLog(const std::string& path, const std::string& editionText,
                                const std::string& inputPath) {
    platform::FilePtr log = platform::OpenToAppend(path);
    if (!log) {
        const std::string why =
            errno == ELOOP ? " (a symbolic link stands there and is not followed)" : shapeio::SystemReason();
        std::fprintf(stderr, "Cannot open the log file %s%s: county %s not converted\n", path.c_str(), why.c_str(),
                     inputPath.c_str());
        return log;
    }
    std::tm start = LocalNow();
    // tm_mon counts from 0, hence the +1; minutes are zero-padded, so five past nine prints as
    // 9:05.
    std::fprintf(log.get(), "New Process started on %d/%d at %d:%02d\n", start.tm_mon + 1, start.tm_mday,
                 start.tm_hour, start.tm_min);
    std::fprintf(log.get(), "%s\n", editionText.c_str());
    // Flushed so the start lines are in the file even if the conversion stops before the log is
    // closed.
    std::fflush(log.get());
    return log;
}

void CloseCountyLog(platform::FilePtr& log, const std::string& path) {
    // A log that never opened has no end line to write.
    if (!log) return;
    std::tm end = LocalNow();
    std::fprintf(log.get(), "Process ended on %d/%d at %d:%02d\n\n\n", end.tm_mon + 1, end.tm_mday, end.tm_hour,
                 end.tm_min);
    // A failed close means buffered lines may be lost, which only standard error can still report.
    if (!platform::CloseFile(log)) std::fprintf(stderr, "Could not write the log file %s completely\n", path.c_str());
}

void CloseCounty(platform::FilePtr& log, const std::string& logPath, ScratchFolder& folder,
                 shapeio::JobServices& services) {
    CloseCountyLog(log, logPath);
    FinishCountyScratch(folder, services);
}

CountyFolder MakeCountyFolder(std::FILE* log, const std::string& outputDir, const std::string& baseName,
                              char organisationMode) {
    // The folder starts as the output directory itself, which modes '2' and '3' and any unknown
    // mode keep; an unknown mode also leaves the option text empty.
    CountyFolder county{outputDir, ""};
    bool make = false;
    switch (organisationMode) {
        case '0':
            county.folder = outputDir + "/" + baseName;
            county.optionText = "Organize by county";
            make = true;
            break;
        case '1':
            county.folder = outputDir + "/tigershapes";
            county.optionText = "All shapes in one directory";
            make = true;
            break;
        case '2': county.optionText = "Organize by Theme"; break;
        case '3': county.optionText = "Organize by Theme and Merge"; break;
        default: break;
    }
    if (make) {
        const bool made = platform::MakeDirectory(county.folder);
        // errno is saved at once, since IsSymbolicLink and IsDirectory below may change it.
        const int error = errno;
        county.made = made;
        county.refusedLink = platform::IsSymbolicLink(county.folder);
        // A folder there already is taken as it is.
        county.notMade = !made && !county.refusedLink && !(error == EEXIST && platform::IsDirectory(county.folder));
        if (log) {
            // An existing folder is accepted but is still logged as not created.
            std::fprintf(log, made ? "directory %s created\n" : "directory %s not created\n", county.folder.c_str());
            if (county.refusedLink) std::fprintf(log, "%s\n", shapeio::LinkRefusal(county.folder).c_str());
            if (county.notMade) std::fprintf(log, "%s\n", platform::FolderNotMadeLine(county.folder, error).c_str());
            std::fflush(log);
        }
    }
    return county;
}

void WriteVersionFile(shapeio::JobServices& services, const std::string& outputPrefix, int version) {
    const std::string path = outputPrefix + "date.txt";
    if (shapeio::RefusesLink(services, path)) return;
    // Made durable with the county's layers, in a county.
    shapeio::KeptFiles* kept = shapeio::KeptInCounty(services);
    // The version is zero-padded to four digits, so 7 becomes 0007; the third argument is true
    // only when no kept-file set was found, and only with a set is the path added after writing.
    if (platform::WriteWholeFile(path, platform::Format("%04d", version), !kept)) {
        if (kept) kept->Add(path);
        return;
    }
    // errno here is the one left by the failed write; the county goes on.
    services.WriteLogLine(platform::Format("Could not create version file %s (%s)", path.c_str(), std::strerror(errno)));
}

bool StartCountyFiles(ScratchFolder& folder, const std::string& outputDir, const std::string& countyFolder,
                      bool mergedLayers, const std::string& inputPath, platform::FilePtr& recordFile,
                      std::string* recordPath, bool& missingFile, shapeio::JobServices& services) {
    // A scratch folder that cannot be made stops the county before the type 1 file is opened, and
    // missingFile is left as it was.
    if (!MakeCountyScratch(folder, outputDir, countyFolder, mergedLayers, services)) return false;
    recordFile = platform::OpenAnyCase(inputPath, "r", recordPath);
    if (recordFile) return true;
    // ENOENT means the file is not there in any case of its name; any other errno gets
    // UnreadableReason's wording, and both cases set missingFile.
    if (errno == ENOENT) {
        services.WriteLogLine(platform::Format("Could not open file %s. Program will terminate", inputPath.c_str()));
    } else {
        // There, but not to be read: the line says why.
        const std::string reason = UnreadableReason(inputPath);
        services.WriteLogLine(platform::Format("Could not open file %s%s. Program will terminate", inputPath.c_str(),
                                               reason.c_str()));
    }
    missingFile = true;
    return false;
}

bool EndCountyFiles(platform::FilePtr& recordFile, platform::FilePtr& typeAScratchFile,
                    const std::string& typeAScratchPath, ScratchFolder& folder, bool converted,
                    shapeio::JobServices& services) {
    // The record file closes first, then the shape points go, then a.tmp is closed before it is
    // removed; only then does the scratch folder end, and its result is returned.
    recordFile.reset();
    ReleaseShapePoints();
    // An empty path means no a.tmp was made for this county, so no file is touched.
    if (!typeAScratchPath.empty()) {
        typeAScratchFile.reset();
        platform::RemoveFile(typeAScratchPath);
    }
    return EndCountyScratch(folder, converted, services);
}

bool OpenCounty(const CountyOpening& opening, const std::string& inputPath, OpenedCounty& opened) {
    const bool unpacked = opening.archivePath && *opening.archivePath;
    // An unpacked archive replaces the input path for naming and for the run's record, but the
    // log's open-failure message still names inputPath.
    const std::string input = unpacked ? opening.archivePath : inputPath;
    opened.names = NameCounty(input);
    opened.record = RecordOfRun(opening.options, input);
    const std::string given = opening.outputDir ? opening.outputDir : "";
    opened.outputDir = given;
    // Only one trailing slash is dropped: out// becomes out/.
    if (!opened.outputDir.empty() && opened.outputDir.back() == '/') opened.outputDir.pop_back();
    // With output directory out/ and base TGR47001, the untrimmed form gives out//TGR47001.log and
    // the trimmed one gives out/TGR47001.log.
    opened.logPath = (opening.logPathUntrimmed ? given : opened.outputDir) + "/" + opened.names.baseName + ".log";
    opened.log = OpenCountyLog(opened.logPath, opening.editionText, inputPath);
    // Without a log nothing further is done, though names and record are already filled.
    if (!opened.log) return false;
    // The extension was upper-cased, so .zip and .ZIP both count.
    opened.zipInput = !unpacked && opened.names.extension == "ZIP";
    opened.fromArchive = unpacked || opened.zipInput;
    opened.county = MakeCountyFolder(opened.log.get(), opened.outputDir, opened.names.baseName, opening.organisationMode);
    if (opened.county.refusedLink || opened.county.notMade) {
        // The log gets its end line here, so a false return never leaves a log open for the
        // caller.
        CloseCountyLog(opened.log, opened.logPath);
        return false;
    }
    return true;
}

}  // namespace tigercore
