/*
 * Implements the progress dialog that each library's county dialog derives from. StartDialog
 * unpacks a zipped county and points inputPath at its type 1 file, then RunConversion runs the
 * library's Convert and clears what was unpacked. Clearing lists the archive again with the
 * clean-up flag set, so the library's OnZipListEvent, reached through the zip control's listing
 * callback, can call RemoveUnpackedFile for each member. The archive path and the flag may be the
 * library's own variables, bound by reference in the constructor. The Set methods push stage texts
 * and progress to the controls.
 */
#include "tigercore/county_dialog.h"

#include "platform/files.h"
#include "shapeio/stream_io.h"
#include "tigercore/zip_input.h"

#include <cerrno>

namespace tigercore {

CountyDialog::CountyDialog(const CountyDialogControls& controls, const CountyZipInput& zip, int flagCount,
                           platform::FilePtr& log)
    : platform::Dialog(controls.templateId, ""),
      layerFlags(static_cast<size_t>(flagCount), 0),
      controls_(controls),
      masks_(zip.masks),
      archive_(zip.archive ? *zip.archive : ownArchive_),
      cleanupPass_(zip.cleanupPass ? *zip.cleanupPass : ownCleanupPass_),
      log_(log) {
    zipControl.OnListingFile = [this](const std::string& name) {
        // During the clean-up pass nothing is passed on once the unzipped folder is a symbolic
        // link, so no removal goes through it.
        if (cleanupPass_ && platform::IsSymbolicLink(unzipFolder_)) return;
        OnZipListEvent(name);
    };
}

bool CountyDialog::StartDialog(const std::string& caption, bool zipped, const std::string& unzipFolder,
                               const std::string& typeOneSuffix, const std::string& countyBaseName,
                               shapeio::JobServices& services) {
    SetWindowText(caption);
    services_ = &services;
    if (zipped) {
        // The archive's path is kept before inputPath is replaced, for the clean-up listing and
        // its log lines.
        archive_ = inputPath;
        unzipFolder_ = unzipFolder;
        const UnpackedCounty unpacked = UnpackCounty(zipControl, inputPath, unzipFolder, masks_, typeOneSuffix,
                                                     countyBaseName + typeOneSuffix, unzipHold_, services);
        inputPath = unpacked.typeOnePath;
        unpackFailed_ = unpacked.failed;
    }
    UpdateData(false);
    return true;
}

void CountyDialog::DoDataExchange(platform::DataExchange& dx) {
    for (const int id : controls_.exchangeOrder) dx.Text(id, TextOf(id));
}

std::string& CountyDialog::TextOf(int controlId) {
    const CountyDialogControls& c = controls_;
    if (controlId == c.statusId) return statusText;
    if (controlId == c.layerId) return layerText;
    if (controlId == c.countyId) return countyText;
    if (controlId == c.editionId) return editionText;
    if (controlId == c.outputDirId) return outputDirText;
    if (controlId == c.clipWaterId) return clipWaterText;
    if (controlId == c.outputOptionId) return outputOptionText;
    // Any id not matched above gets the county progress text.
    return countyProgressText;  // countyProgressId
}

// The files unpacked for the county are listed again and removed, then the
// folder when nothing else is left in it.
void CountyDialog::RemoveUnpackedFiles() {
    // The flag is 1 only for this listing, which the library's handler sees as
    // ListingUnpackedFiles.
    cleanupPass_ = 1;
    zipControl.SetZipFileName(archive_);
    zipControl.SetFileSpecs(masks_);
    zipControl.ListMatchingFiles();
    cleanupPass_ = 0;
    unzipHold_.RemoveIfEmptyAndRelease();
}

bool CountyDialog::RunConversion() {
    // running_ refuses a second run and keeps OnCancel from acting until the county ends.
    if (running_) return false;
    running_ = true;
    // A county whose archive could not be unpacked whole is not converted.
    const bool converted = !unpackFailed_ && Convert();
    // Clean-up runs whether or not Convert succeeded, as long as the unzipped folder is held.
    if (unzipHold_.Held()) RemoveUnpackedFiles();
    if (unpackFailed_) RemoveFolderMade();
    running_ = false;
    platform::Dialog::OnOK();
    return converted;
}

void CountyDialog::RemoveUnpackedFile(const std::string& path) {
    // A file that is already gone (ENOENT) counts as removed, and without services from
    // StartDialog a failure goes unlogged.
    if (platform::RemoveFile(path) || errno == ENOENT || !services_) return;
    services_->WriteLogLine("Could not remove " + path + shapeio::SystemReason() + ", unpacked from " + archive_ +
                            ": it is left there");
}

void CountyDialog::RemoveFolderMade() {
    if (outputDirMade) platform::RemoveEmptyFolder(outputDirText);
}

void CountyDialog::OnOK() { RunConversion(); }

void CountyDialog::OnCancel() {
    // Nothing may end the dialog while its county runs.
    if (running_) return;
    CloseLogAndCancel();
}

void CountyDialog::CloseLogAndCancel() {
    log_.reset();
    platform::Dialog::OnCancel();
}

void CountyDialog::SetStatusText(const std::string& text) {
    statusText = text;
    SetDlgItemText(controls_.statusId, text);
}

void CountyDialog::SetLayerText(const std::string& text) {
    layerText = text;
    SetDlgItemText(controls_.layerId, text);
}

// Called for every line of a layer: the bar is only reached when its
// percent changes.
void CountyDialog::SetProgress(int percent) {
    // Percents of 40, 40 and 41 move the bar twice. Because shownPercent_ starts at 0, a first 0
    // is never sent.
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    SetProgressPos(controls_.progressBarId, percent);
}

}  // namespace tigercore
