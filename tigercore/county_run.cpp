/*
 * Runs the shared steps of one county's conversion around a library's own stages, which are plain
 * functions called through Call until the county is abandoned. CountyRunState holds references
 * into the library's job state, so the status reset and read here is the library's own.
 * StartCounty comes first: it checks the edition, opens the scratch folder and type 1 file, and
 * runs the type 1 reader. Further record files open through OpenRecordFile or OpenRequired.
 * EndCountyFiles releases everything and removes the folder made for the run when the failure lay
 * in the type 1 file. unreadable_ marks a failure that no later status clears.
 */
#include "tigercore/county_run.h"

#include "shapeio/county_change.h"
#include "shapeio/stream_io.h"
#include "tigercore/county_job.h"
#include "tigercore/county_key.h"
#include "tigercore/edition_lengths.h"
#include "tigercore/shape_points.h"
#include "tigercore/unreadable_file.h"

#include <cerrno>
#include <sys/stat.h>

namespace tigercore {

CountyRun::CountyRun(CountyDialog& job, const CountyRunState& state) : job_(job), state_(state) {
    state_.status = 0;
}

std::string CountyRun::RecordFilePath(const std::string& suffix) const {
    const std::string& input = job_.inputPath;
    const std::string::size_type dot = input.rfind('.');
    // The cut is at the last dot of the whole path: in/TGR47001.RT1 with rt2 gives
    // in/TGR47001.rt2, and in/abc gives in/abc.rt2.
    const std::string stem = dot == std::string::npos ? input + "." : input.substr(0, dot + 1);
    return stem + suffix;
}

bool CountyRun::OpenRecordFile(const std::string& suffix, const char* message) {
    // A county that has failed opens nothing more, and says nothing more.
    if (Failed()) return false;
    const std::string path = RecordFilePath(suffix);
    state_.recordFile = platform::OpenAnyCase(path, "r", state_.recordPath);
    if (state_.recordFile) return true;
    // Only a file that is not there is done without.
    if (errno != ENOENT) return CannotRead(path);
    // A missing optional file logs its message but leaves the county running.
    if (message) state_.services.WriteLogLine(message);
    return false;
}

bool CountyRun::CannotRead(const std::string& path) {
    state_.services.WriteLogLine(UnreadableFileLine(path));
    // Kept apart from status, so Failed stays true even if the status is later put back to 0.
    unreadable_ = true;
    state_.services.FailCounty();
    return false;
}

bool CountyRun::WriteRoadTable(bool hasRows, const char* text, Stage write) {
    // With no rows nothing is shown or written, and the county goes on.
    if (!hasRows) return true;
    state_.services.ShowStatus(text);
    return Call(write);
}

bool CountyRun::OpenTypeAScratch(const std::string& path) {
    // wb+ creates or empties the file and allows reading it back.
    state_.typeAScratchFile = platform::OpenFile(path, "wb+");
    if (!state_.typeAScratchFile) {
        state_.recordFile.reset();
        state_.services.WriteLogLine("Could not open scratch file a.tmp" + std::string(" as ") + path +
                                     shapeio::SystemReason());
        state_.services.FailCounty();
        return false;
    }
    // The path is kept only on success, so EndCountyFiles removes only an a.tmp this run made.
    typeAScratchPath_ = path;
    return true;
}

bool CountyRun::StartCounty(const std::string& outputDir, bool mergedLayers, Stage readType1,
                            const std::string& typeISuffix) {
    // Released before the edition check, so even a county refused there holds no points from the
    // last one.
    ReleaseShapePoints();
    if (!OfEditionChosen(typeISuffix)) return false;
    if (!StartCountyFiles(state_.scratchFolder, outputDir, job_.outputDirText, mergedLayers, job_.inputPath,
                          state_.recordFile, state_.recordPath, missingRequired_, state_.services)) {
        // Only a type 1 file that the user named and that is not there keeps
        // the county's folder, as the short end of a county always has.
        if (missingRequired_) {
            // The folder goes when the county came from an archive or when the named file exists
            // in some case but failed to open; a named file that is simply missing keeps it.
            failsOnTypeOne_ = job_.fromArchive ||
                              platform::LookUpAnyCase(job_.inputPath).kind != platform::FoundFile::Kind::kMissing;
        }
        return false;
    }
    struct stat st;
    // An empty type 1 file also counts as a failure of it; if fstat fails, the flag stays false.
    failsOnTypeOne_ = ::fstat(platform::DescriptorOf(state_.recordFile.get()), &st) == 0 && st.st_size == 0;
    return OfTheFoldersEdition() && Call(readType1);
}

bool CountyRun::OfEditionChosen(const std::string& typeISuffix) {
    std::string unreadable;
    std::string note = OtherFilesNote(job_.edition, job_.inputPath);
    if (note.empty()) note = OtherReleaseNote(job_.edition, job_.inputPath, RecordFilePath("met"), &unreadable);
    if (note.empty() && unreadable.empty()) {
        note = OtherFamilyNote(job_.edition, job_.inputPath, RecordFilePath(typeISuffix), &unreadable);
    }
    if (note.empty() && unreadable.empty()) return true;
    // An unreadable file is reported in place of any note.
    if (!unreadable.empty()) {
        CannotRead(unreadable);
    } else {
        state_.services.WriteLogLine(note);
        state_.services.FailCounty();
    }
    job_.RemoveFolderMade();
    return false;
}

bool CountyRun::OfTheFoldersEdition() {
    shapeio::CountyChange* change = state_.services.Change();
    if (!change || !change->IsOpen()) return true;
    std::string others;
    for (const char edition : change->RecordedEditions()) {
        // The job's own edition is skipped, so a folder that records only it passes.
        if (edition == job_.edition) continue;
        others += std::string(others.empty() ? "" : ", ") + EditionText(edition) + " (edition " + edition + ")";
    }
    if (others.empty()) return true;
    const std::string county = state_.services.CountyName();
    state_.services.WriteLogLine("The merged layers of " + change->Folder() + " hold counties of " + others + "; " +
                                 county + " is converted as " + EditionText(job_.edition) + " (edition " +
                                 job_.edition + "): a merged folder holds the counties of one edition, and " +
                                 county + " is not added to it");
    state_.services.FailCounty();
    return false;
}

bool CountyRun::IdentifyCounty(const std::string& typeISuffix, int codeColumn) {
    shapeio::CountyChange* change = state_.services.Change();
    if (!change || !change->IsOpen()) return true;
    shapeio::CountyKey key;
    // Reached only with an open change; a reading without failure but without a known key is still
    // passed to Identify, with known false.
    const CountyKeyReading reading =
        ReadCountyKey(job_.inputPath, RecordFilePath(typeISuffix), codeColumn, job_.edition, key);
    if (!reading.failure.empty()) {
        const std::string county = state_.services.CountyName();
        state_.services.WriteLogLine(reading.failure + ": " + county +
                                     " cannot be told from the other counties of the merged layers of " +
                                     change->Folder() + " and is not added to them");
        state_.services.FailCounty();
        return false;
    }
    change->Identify(key, reading.known);
    return true;
}

bool CountyRun::EndCountyFiles(bool converted) {
    // The kept record path is emptied before the files close.
    if (state_.recordPath) state_.recordPath->clear();
    const bool stands = tigercore::EndCountyFiles(state_.recordFile, state_.typeAScratchFile, typeAScratchPath_,
                                                  state_.scratchFolder, converted, state_.services);
    // A county that stands converted keeps its folder, whatever failsOnTypeOne_ says.
    if (!stands && failsOnTypeOne_) job_.RemoveFolderMade();
    return stands;
}

}  // namespace tigercore
