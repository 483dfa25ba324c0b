/*
 * Keeps the new files a change made under private names and the writes held for the files it
 * continued, until a commit. Prepare flushes each new file and has the journal record what stands
 * at each target, then lists the private files, continued files and journal to make durable.
 * Apply, called once those are on disk, names the journal, writes the held writes in, then places
 * the new files. Drop discards both lists.
 */
#include "shapeio/commit_staging.h"

#include "shapeio/stream_io.h"

#include <algorithm>
#include <cstdio>

namespace shapeio {

void CommitStaging::PlaceAtCommit(const std::string& file, platform::PrivateFile&& made) {
    placements_.emplace_back(file, std::move(made));
}

void CommitStaging::WriteAtCommit(const std::string& file, HeldWrites&& held) {
    // Empty held writes are not kept, so they never make Deferred true.
    if (!held.Empty()) held_.emplace_back(file, std::move(held));
}

int64_t CommitStaging::SizeAtCommit(const std::string& file) const {
    for (const auto& [path, made] : placements_) {
        // A file to be placed reports its private copy's size, and no cut is applied to it.
        if (path == file) return FileSize(made.privatePath());
    }
    int64_t size = FileSize(file);
    for (const auto& [path, held] : held_) {
        // A negative cutTo means no cut, and a cut only shrinks: a 900-byte file with cutTo 512
        // gives 512.
        if (path == file && held.cutTo >= 0 && size >= 0) size = std::min(size, held.cutTo);
    }
    return size < 0 ? 0 : size;
}

bool CommitStaging::Prepare(Journal& journal, std::vector<std::string>& files, std::string& failed) {
    std::vector<std::string> targets;
    for (const auto& [path, made] : placements_) {
        // Its bytes are written now, to go to disk with the flush that
        // follows, before it is given its name (Apply).
        if (std::fflush(made.get()) != 0) {
            failed = path + " could not be written";
            return false;
        }
        targets.push_back(path);
        files.push_back(made.privatePath());
    }
    // The journal records the targets only after every flush has succeeded.
    if (!journal.RecordAtCommit(targets, failed)) return false;
    for (const auto& [path, held] : held_) files.push_back(path);
    files.push_back(journal.PathNow());
    return true;
}

bool CommitStaging::Apply(Journal& journal, std::vector<std::string>& files, std::string& failed) {
    // A journal made at the commit takes its name first.
    if (journal.PathNow() != journal.path()) {
        if (!journal.NameAtCommit()) {
            failed = journal.path() + " could not be written";
            return false;
        }
        files.push_back(journal.path());
    }
    for (const auto& [path, held] : held_) {
        platform::FilePtr file = platform::OpenToUpdate(path);
        // The file is closed even when the write failed, and a failed close fails the step.
        const bool written = file && held.WriteInto(file.get());
        if (!(file && platform::CloseFile(file) && written)) {
            failed = path + " could not be written";
            return false;
        }
        files.push_back(path);
    }
    // Each list is cleared only once all its entries are done; after a failure, Drop still clears
    // them.
    held_.clear();
    for (auto& [path, made] : placements_) {
        if (!made.Place()) {
            failed = path + " could not be written";
            return false;
        }
        files.push_back(path);
    }
    placements_.clear();
    return true;
}

void CommitStaging::Drop() {
    placements_.clear();
    held_.clear();
}

}  // namespace shapeio
