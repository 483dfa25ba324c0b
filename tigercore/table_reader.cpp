/*
 * Builds the messages and checks the table reader relies on: the per-type read and allocation
 * texts, the log-and-fail step that closes the file, and the judgment of each parsed line.
 * RecordFault runs after a line's parser has set gLastColumnRead and gFieldFault, and it checks in
 * a fixed order, so the first fault found is the one logged. NoteOtherEdition then adds an edition
 * hint only for a record the end of the file did not cut.
 */
#include "tigercore/table_reader.h"

#include "tigercore/edition_lengths.h"

namespace tigercore {

namespace {

// The log's words for a record file that cannot be read, by record type.
constexpr const char* kReadMessages[] = {
    "ERROR reading type 2 records", "ERROR reading type 3 records", "ERROR reading type 4 records",
    "ERROR reading type 5 records", "ERROR reading type 6 records", "ERROR reading type 7 records",
    "ERROR reading type 8 records", "ERROR reading type 9 records", "ERROR reading type A records",
    "ERROR reading type B records", "ERROR reading type C records", "ERROR reading type E records",
    "ERROR reading type I records", "ERROR reading type M records", "ERROR reading type P records",
    "ERROR reading type S records", "ERROR reading type T records", "ERROR reading type U records",
    "ERROR reading type Z records",
};

std::string ReadMessage(char type) {
    // The index of the type letter in each message is the fixed prefix's length without its
    // terminating NUL, which is 19.
    constexpr size_t kTypeColumn = sizeof("ERROR reading type ") - 1;
    for (const char* message : kReadMessages) {
        if (message[kTypeColumn] == type) return message;
    }
    // A type with no listed message still gets one of the same form.
    return platform::Format("ERROR reading type %c records", type);
}

}  // namespace

void SetCommonMessages(TableReading& reading) {
    // The doubled %% leaves a literal %ld in the result, to be filled later with the number of
    // bytes asked for.
    reading.allocationMessage = platform::Format("\nMEMORY ALLOCATION ERROR, Record Type %c, size %%ld", reading.type);
    reading.readMessage = ReadMessage(reading.type);
}

void FailReading(shapeio::JobServices& services, platform::FilePtr& file, const std::string& message) {
    services.WriteLogLine(message);
    services.FailCounty();
    // Resetting the owning pointer closes the file, so the caller's FilePtr is empty afterwards.
    file.reset();
}

std::string ReadFailure(const TableReading& reading, const RecordLineReader& lines, long long records) {
    // The path part is left out when filePath is empty; the line reader's stop reason is appended
    // in both cases.
    return reading.readMessage + (reading.filePath.empty() ? "" : " in " + reading.filePath) +
           lines.StopReason(records);
}

void NoteOtherEdition(const TableReading& reading, size_t length, int needed, bool lineEnded) {
    // A record counts as cut only when no line end closes it and it is short of the record length,
    // or short of its parser's columns where lines may not end early. A cut record gets no note,
    // and neither does a county converted with no edition.
    const bool cut = !lineEnded && (length < reading.recordLength ||
                                    (!reading.linesMayEndEarly && length < static_cast<size_t>(needed)));
    if (reading.edition == '\0' || cut) return;
    const std::string note = OtherEditionNote(reading.type, length, reading.edition, reading.typeOnePath);
    // OtherEditionNote may return nothing, and then no line is logged.
    if (!note.empty()) reading.services->WriteLogLine(note);
}

std::string RecordTooShort(char type, int row, size_t length, int needed, bool lineEnded) {
    if (!lineEnded) {
        return platform::Format("ERROR in type %c record %d: the file ends inside the record (%zu of %d characters)",
                                type, row + 1, length, needed);
    }
    return platform::Format("ERROR in type %c record %d: %zu characters, fewer than the %d its fields need", type,
                            row + 1, length, needed);
}

std::string RecordFault(const TableReading& reading, int row, std::string_view line, size_t length, int needed,
                        bool lineEnded) {
    const char type = reading.type;
    // The last record cut by the end of the file (a download or a disk full
    // stopped it), whatever columns its parser reads: what followed is lost.
    if (!lineEnded && length < reading.recordLength)
        return RecordTooShort(type, row, length, static_cast<int>(reading.recordLength), lineEnded);
    // A NUL would end the record's text fields early in every output.
    const size_t nul = line.find('\0');
    // The column is reported 1-based, so a NUL at offset 4 is column 5.
    if (nul != std::string_view::npos)
        return platform::Format("ERROR in type %c record %d: a NUL byte in column %zu", type, row + 1, nul + 1);
    if (reading.exactLength && length != reading.recordLength) {
        return platform::Format("ERROR in type %c record %d: %zu characters instead of %zu", type, row + 1, length,
                                reading.recordLength);
    }
    if (!reading.linesMayEndEarly && length < static_cast<size_t>(needed))
        return RecordTooShort(type, row, length, needed, lineEnded);
    // An empty line reads as a blank in column 1, so it fails the type check instead of indexing
    // past its end.
    const char recordType = line.empty() ? ' ' : line[0];
    if (recordType != type) {
        return platform::Format("ERROR in type %c record %d: the record type in column 1 is '%c'", type, row + 1,
                                recordType);
    }
    // A line longer than what was kept of it cannot be shown to end in blanks.
    if (reading.recordLength > 0 && length > reading.recordLength &&
        (length > line.size() || line.find_first_not_of(' ', reading.recordLength) != std::string_view::npos)) {
        return platform::Format("ERROR in type %c record %d: %zu characters, more than the %zu of its record type",
                                type, row + 1, length, reading.recordLength);
    }
    // This is reached only when every structural check passed; it reports the first field fault
    // the parser left.
    if (!gFieldFault.empty())
        return platform::Format("ERROR in type %c record %d: %s", type, row + 1, gFieldFault.c_str());
    return {};
}

}  // namespace tigercore
