/*
 * Gathers a library's shared record state and county job into the TableReading of one record type,
 * then adds the common messages.
 */
#include "tigercore/record_reading.h"

#include "tigercore/county_dialog.h"
#include "tigercore/edition_lengths.h"

namespace tigercore {

TableReading ReadingOf(const LibraryRecords& library, char type, unsigned char* mark) {
    TableReading reading;
    reading.type = type;
    // Records are read at the longest length that any edition from first to last gives this type.
    reading.recordLength = LongestRecordLength(type, library.firstEdition, library.lastEdition);
    reading.exactLength = type == '1' || type == '2';
    reading.services = &library.services;
    reading.file = &library.file;
    if (library.filePath) reading.filePath = *library.filePath;
    reading.rowIndex = &library.rowIndex;
    reading.mark = mark;
    // Without a county job, the edition and the type 1 path keep their defaults.
    if (library.job) {
        reading.edition = library.job->edition;
        reading.typeOnePath = library.job->inputPath;
    }
    SetCommonMessages(reading);
    return reading;
}

}  // namespace tigercore
