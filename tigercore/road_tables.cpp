/*
 * Field layouts of the road tables that join by TLID, and RoadTableFile, which the header's writer
 * templates drive in order. Open places the table or passes it over. Write opens the dBASE file at
 * the first record. Progress reports after each source row. Finish logs the records written and
 * resets the status and progress.
 */
#include "tigercore/road_tables.h"

#include "platform/text.h"
#include "shapeio/county_change.h"

namespace tigercore {

using shapeio::DbfFieldDef;

// Each layout ends at its null-named entry. The widths 10+2+30+4+2 give 48 bytes, or 49 with
// dBASE's one-byte deletion flag.
const DbfFieldDef AlternateNameFields[] = {
    {"TLID", 'N', 10, 0},    {"FEDIRP2", 'C', 2, 0}, {"FENAME2", 'C', 30, 0},
    {"FETYPE2", 'C', 4, 0},  {"FEDIRS2", 'C', 2, 0}, {nullptr, 0, 0, 0},
};

const DbfFieldDef AdditionalAddressFields[] = {
    {"TLID", 'N', 10, 0},     {"RTSQ", 'N', 3, 0},      {"FRADDL2", 'C', 11, 0}, {"TOADDL2", 'C', 11, 0},
    {"FRADDR2", 'C', 11, 0},  {"TOADDR2", 'C', 11, 0},  {"ZIPL2", 'C', 5, 0},    {"ZIPR2", 'C', 5, 0},
    {nullptr, 0, 0, 0},
};

// Holds the same fields with the four address ranges as N 11 instead of C 11, chosen by
// numericAddresses. The ZIP codes stay character fields.
const DbfFieldDef AdditionalAddressNumericFields[] = {
    {"TLID", 'N', 10, 0},     {"RTSQ", 'N', 3, 0},      {"FRADDL2", 'N', 11, 0}, {"TOADDL2", 'N', 11, 0},
    {"FRADDR2", 'N', 11, 0},  {"TOADDR2", 'N', 11, 0},  {"ZIPL2", 'C', 5, 0},    {"ZIPR2", 'C', 5, 0},
    {nullptr, 0, 0, 0},
};

const DbfFieldDef Zip4Fields[] = {
    {"TLID", 'N', 10, 0}, {"RTSQ", 'N', 3, 0}, {"ZIP4L", 'C', 4, 0}, {"ZIP4R", 'C', 4, 0}, {nullptr, 0, 0, 0},
};

bool RoadTableFile::Open() {
    // A merged table that holds the county already is passed over.
    if (shapeio::AlreadyMerged(*job_.services,
                               shapeio::MergedLayerPath(job_.output, table_.themeFolder, table_.fileStem, ".dbf"))) {
        return false;
    }
    // The file is named by the county's base name followed by the stem. An output that cannot be
    // placed stops the table before any status is shown.
    output_ = shapeio::PlaceLayerOutput(*job_.services, job_.output, table_.themeFolder,
                                        job_.countyBaseName + table_.fileStem, table_.fileStem);
    if (!output_.placed) return false;
    if (table_.statusText) job_.services->ShowStatus(table_.statusText);
    return true;
}

bool RoadTableFile::Write(const shapeio::DbfRecord& record) {
    if (!opened_) {
        opened_ = true;
        // Merged counties continue the table when it is there; a table that
        // is there but not one of this layout is refused, not overwritten.
        if (!writer_.Open(output_.Path(".dbf"), fields_,
                          output_.Merged() ? shapeio::DbfTableWriter::OpenMode::kContinueOrCreate
                                           : shapeio::DbfTableWriter::OpenMode::kCreate)) {
            return false;
        }
    }
    return writer_.WriteRecord(record.text());
}

void RoadTableFile::Progress(int row) const {
    // 100LL keeps the product from overflowing int. Row 49 of 200 gives 100*50/200 = 25 percent. A
    // table with zero rows reports nothing.
    if (sourceRows_ > 0) job_.services->SetProgress(static_cast<int>(100LL * (row + 1) / sourceRows_));
}

void RoadTableFile::Finish() {
    // A table never opened has no record and touches nothing.
    if (!opened_ || writer_.Finish(true)) {
        job_.services->WriteLogText(platform::Format(table_.writtenFormat, static_cast<int>(writer_.recordsWritten()),
                                                     output_.Path(".dbf").c_str()));
    }
    // The status is cleared only when Open showed one, but progress always returns to 0.
    if (table_.statusText) job_.services->ShowStatus("");
    job_.services->SetProgress(0);
}

}  // namespace tigercore
