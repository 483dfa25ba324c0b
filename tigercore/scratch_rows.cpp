/*
 * Serves fixed-size rows of a scratch file from a read-only shared mapping. Map replaces any
 * earlier mapping. Read copies from the mapping when there is one and otherwise falls back to
 * pread on the file's descriptor. Unmap, also run by the destructor, releases the mapping. A
 * failed write is logged through the job services, which then fail the county.
 */
#include "tigercore/scratch_rows.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "shapeio/polygon_scratch_files.h"
#include "shapeio/stream_io.h"

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace tigercore {

void ScratchRowsNotWritten(shapeio::JobServices& services, const std::string& path) {
    // The reason is taken before any logging, whose own calls may overwrite errno.
    const std::string reason = shapeio::SystemReason();
    services.WriteLogLine("Cannot write scratch file.  Disk area too small");
    services.WriteLogLine("Could not write to file " + platform::FileNameOfPath(path) +
                          shapeio::InScratchFolder(platform::DirectoryOfPath(path)) + reason);
    services.FailCounty();
}

void ScratchRows::Unmap() {
    if (mapping_) ::munmap(const_cast<unsigned char*>(mapping_), size_);
    mapping_ = nullptr;
    size_ = 0;
}

void ScratchRows::Map(std::FILE* file, size_t bytes) {
    Unmap();
    if (bytes == 0 || !file) return;
    void* view = ::mmap(nullptr, bytes, PROT_READ, MAP_SHARED, platform::DescriptorOf(file), 0);
    if (view == MAP_FAILED) return;  // the rows are then read with positioned reads
    mapping_ = static_cast<const unsigned char*>(view);
    size_ = bytes;
}

bool ScratchRows::Read(std::FILE* file, size_t at, void* out, size_t size) const {
    if (mapping_) {
        // A row that runs past the mapped bytes is refused: a 64-byte row at offset 960 of a
        // 1000-byte mapping ends at 1024 and returns false.
        if (at + size > size_) return false;
        std::memcpy(out, mapping_ + at, size);
        return true;
    }
    const ssize_t got = ::pread(platform::DescriptorOf(file), out, size, static_cast<off_t>(at));
    return got == static_cast<ssize_t>(size);
}

}  // namespace tigercore
