/*
 * Binds the county conversion to a tigercore::CountyDialog. The constructor hands the base the
 * record-file masks and the zip path and cleanup-pass globals, then lays out the status, option
 * and progress controls, with Cancel and Go hidden. OnInitDialog points the unzip folder under the
 * output directory for zipped input and starts the dialog with the edition's type 1 extension.
 * Convert runs ConvertCounty on this dialog, and OnZipListEvent deletes a listed unpacked file
 * only during a cleanup pass.
 */
#include "conv1/conversion_dialog.h"

#include "conv1/county_driver.h"
#include "conv1/job_state.h"
#include "platform/files.h"

namespace vornak {

using platform::ControlKind;

namespace {

// The record files of a zipped county, by their suffix families, and its
// .met, whose title the edition chosen is checked against.
const char kCountyMasks[] = "*.rt?\r*.bw?\r*.f6?\r*.met";

// The unpacked type 1 file's extension by release.
const char* TypeOneExtension() {
    // gEditionCode must already be set when this is called. Code 94 gives ".f61", 95 gives ".bw1"
    // and any other code ".rt1", the same families CountyDriver::RecordSuffix uses.
    if (gEditionCode == 94) return ".f61";
    if (gEditionCode == 95) return ".bw1";
    return ".rt1";
}

}  // namespace

ConversionDialog::ConversionDialog()
    : tigercore::CountyDialog(tigercore::ControlsOf<ConversionDialog>(), {kCountyMasks, &gZipPath, &gZipCleanupPass},
                              kLayerFlagCount, gLogFile) {
    AddControl(kCountyProgressId, ControlKind::Static, "");
    AddControl(kOutputDirId, ControlKind::Edit, "Output Files Directory:").enabled = false;
    AddControl(kZipControlId, ControlKind::Custom, "");
    AddControl(kOutputOptionId, ControlKind::Static, "Output Option:");
    AddControl(kEditionId, ControlKind::Static, "TIGER Version:");
    AddControl(kClipWaterId, ControlKind::Static, "Clipping Water Polys?");
    AddControl(kCountyId, ControlKind::Static, "Current County:");
    AddControl(kStatusId, ControlKind::Static, "Current process:");
    AddControl(kLayerId, ControlKind::Static, "Current Layer:");
    AddControl(kProgressBarId, ControlKind::ProgressBar, "");
    AddControl(kCancelId, ControlKind::Button, "CANCEL").visible = false;
    AddControl(kGoId, ControlKind::Button, "GO!").visible = false;
}

bool ConversionDialog::OnInitDialog() {
    if (gZipInput == 1) gUnzipFolder = gOutputDir + "/unzipped";
    return StartDialog("PELLARD from Quillfen", gZipInput == 1, gUnzipFolder, TypeOneExtension(), gCountyBaseName,
                       Services());
}

bool ConversionDialog::Convert() { return ConvertCounty(*this); }

void ConversionDialog::OnZipListEvent(const std::string& fileName) {
    if (gZipCleanupPass) RemoveUnpackedFile(gUnzipFolder + "/" + fileName);
}

}  // namespace vornak
