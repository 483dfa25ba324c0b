// GO: the output options, then one library call per entry of the job list,
// with archives unpacked into "unzipped" before and cleaned up after.
#include "frontend/conversion_run.h"

#include "exports/county_exports.h"
#include "frontend/archive_unpacking.h"
#include "frontend/editions.h"
#include "frontend/job_globals.h"
#include "frontend/library_entries.h"
#include "frontend/main_dialog.h"
#include "frontend/message.h"
#include "frontend/output_options_dialog.h"
#include "platform/appended_lines.h"
#include "platform/error_reason.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace frontend {

// Works on a copy of the entry's string, padded with '0' to the family's length so every fixed
// position exists, then writes the job-wide choices into those positions.
std::string OptionsForCall(const std::string& options, bool forDisplayV2) {
    const options::OptionsFamily& family = forDisplayV2 ? options::kLaterOptions : options::kOlderOptions;
    std::string copy = options;
    if (copy.size() < family.length) copy.resize(family.length, '0');
    // Only a requested '1' becomes the numeric-addresses character, and only while
    // gAddressRangesAsNumbers is set.
    if (copy[family.numericAddresses] == '1' && gAddressRangesAsNumbers)
        copy[family.numericAddresses] = options::kNumericAddressesCharacter;
    // Values 0 to 3 become their digit and anything else '0': 2 gives '2', 7 or -1 gives '0'. Push
    // pins are '1' only when gCreatePushPins is exactly 1.
    const char organisation = "0123"[gOutputOrganisation >= 0 && gOutputOrganisation <= 3 ? gOutputOrganisation : 0];
    const char pushPins = gCreatePushPins == 1 ? '1' : '0';
    copy[family.organisation] = organisation;
    copy[family.pushPins] = pushPins;
    return copy;
}

// Checks characters from the start through kLastPolygonLayer, stopping early on a shorter string;
// an empty string gives false.
bool AsksForAnyOlderLayer(const std::string& options) {
    for (std::size_t i = 0; i <= options::older::kLastPolygonLayer && i < options.size(); ++i)
        if (options[i] != '0') return true;
    return false;
}

namespace {

// One county through the library of its edition family: a county GO
// unpacked goes with its archive, after which its outputs are named.
int CallLibrary(bool laterEdition, const std::string& inputPath, const std::string& outputDir,
                const std::string& options, int countyNumber, int countyCount, const std::string& archivePath) {
    // An edition family whose entry is absent returns 0, which ConvertEntry takes as success.
    const LibraryEntries& libraries = Libraries();
    if (archivePath.empty()) {
        const CountyEntry entry = laterEdition ? libraries.displayV2 : libraries.display;
        return entry ? entry(inputPath.c_str(), outputDir.c_str(), options.c_str(), countyNumber, countyCount) : 0;
    }
    const UnpackedCountyEntry entry = laterEdition ? libraries.displayV2Unpacked : libraries.displayUnpacked;
    return entry ? entry(inputPath.c_str(), outputDir.c_str(), options.c_str(), countyNumber, countyCount,
                         archivePath.c_str())
                 : 0;
}

}  // namespace

void CInputListDlg::OnOK() {
    const std::vector<std::string>& options = OptionStrings();
    const int count = static_cast<int>(InputPaths().size());

    // Cleared at the first entry whose edition character differs from the first entry's; a string
    // too short to hold it counts as '0'. Since the loop starts at 1, options[0] is read only with
    // two or more entries.
    gSameEditionInputs = 1;
    for (int i = 1; i < count; ++i) {
        char first = options[0].size() > kEditionIndex ? options[0][kEditionIndex] : '0';
        char other = options[i].size() > kEditionIndex ? options[i][kEditionIndex] : '0';
        if (first != other) {
            gSameEditionInputs = 0;
            break;
        }
    }

    COutputOptionsDlg outputOptions(in_, out_);
    // Cleared just before the dialog, so a cancel during it returns without EndDialog.
    gJobCancelled = 0;
    outputOptions.DoModal(in_, out_);
    inputEndedInOutputOptions_ = outputOptions.EndedByInput();
    if (gJobCancelled == 1) return;
    if (count == 0) {
        EndDialog(platform::IDOK);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Every entry is tried even after earlier ones fail; gFailedCounties counts the failures.
        if (!ConvertEntry(i, count)) ++gFailedCounties;
    }
    if (gJobCancelled == 0) EndDialog(platform::IDOK);
}

bool CInputListDlg::ConvertEntry(int index, int count) {
    SetListSelection(kInputListId, index, true);
    const std::string entryPath = InputPaths()[index];
    if (::chdir(gOutputParentDir.c_str()) != 0) {
        ShowMessageBox(out_, platform::Format("Could not change to the Output Directory %s; %s is not converted",
                                    gOutputParentDir.c_str(), entryPath.c_str()));
        return false;
    }
    // An archive's county is unpacked into "unzipped" and read from there;
    // the outputs are named after the archive.
    const bool archive = platform::ToUpper(platform::ExtensionOfPath(entryPath)) == "ZIP";
    ArchiveUnpacking unpacking(zipControl_, listedNames_, out_);
    if (archive && !unpacking.Unpack(entryPath)) return false;
    const std::string inputPath = archive ? unpacking.InputPath() : entryPath;

    const std::string& entryOptions = OptionStrings()[index];
    const char edition = entryOptions.size() > kEditionIndex ? entryOptions[kEditionIndex] : '0';
    const std::string outputDir = gOutputParentDir;
    const bool laterEdition = GoesToDisplayV2(edition);
    const std::string options = OptionsForCall(entryOptions, laterEdition);
    const std::string logPath = platform::CountyLogPath(outputDir, entryPath);
    const platform::AppendedLines logLines(logPath);
    int result = 0;
    // An older-edition county that asks for no layer is not passed to the library and counts as
    // converted. Numbers are 1-based: the first of three entries passes 1 and 3.
    if (laterEdition || AsksForAnyOlderLayer(options))
        result = CallLibrary(laterEdition, inputPath, outputDir, options, index + 1, count,
                             archive ? entryPath : std::string());

    // Runs whether the call failed or not, so the unpacked files are removed before a failure is
    // shown.
    if (archive) unpacking.CleanUp();
    if (result == 0) return true;
    // A county whose files may be of another edition: its log's line on it
    // follows in the same box.
    std::string text = platform::Format("County %s failed; see its log %s", entryPath.c_str(), logPath.c_str());
    // The log is named from the entry path, so an archive's log carries the archive's name; its
    // first line starting with PELLARD_EDITION_CHOSEN, if any, goes below the failure line.
    const std::string editionLine = platform::FirstLineStartingWith(logLines.Read(), PELLARD_EDITION_CHOSEN);
    if (!editionLine.empty()) text += "\n" + editionLine;
    ShowMessageBox(out_, text);
    return false;
}

// Normally collects each name the zip listing reports, for Unpack; during CleanUp's listing
// (gZipCleanupPass 1) each name is deleted from gUnzipDir instead.
void CInputListDlg::OnZipListEvent(const std::string& fileName) {
    if (gZipCleanupPass != 1) {
        listedNames_.push_back(fileName);
        return;
    }
    // Empty names, "." and "..", and names with a slash are skipped, and nothing is removed when
    // gUnzipDir is a symbolic link.
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string::npos) return;
    if (platform::IsSymbolicLink(gUnzipDir)) return;
    const std::string path = gUnzipDir + "/" + fileName;
    // A file already gone is not reported; any other failure is shown and the file stays.
    if (platform::RemoveFile(path) || errno == ENOENT) return;
    ShowMessageBox(out_, "Could not remove " + path + platform::ErrorReason(errno) + ", unpacked from " +
                             zipControl_.ZipFileName() + ": it is left there");
}

}  // namespace frontend
