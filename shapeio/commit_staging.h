// What a county's change of a merged folder defers to its commit (see
// county_change.h): the new files it made, which stay under their private
// names until the commit puts them in place, and the writes held over the
// first bytes of the files it continued (HeldStream), which the commit
// writes in. The change's journal keeps, before the commit's first flush,
// what stands where each new file goes.
#pragma once

#include "platform/private_file.h"
#include "shapeio/held_stream.h"
#include "shapeio/journal.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace shapeio {

class CommitStaging {
public:
    // The file `file` made under a private name is put in its place at the
    // commit.
    void PlaceAtCommit(const std::string& file, platform::PrivateFile&& made);
    // The writes held over the first bytes of the continued file `file` are
    // written into it at the commit.
    void WriteAtCommit(const std::string& file, HeldWrites&& held);
    // The length `file` has once the commit has written it in.
    int64_t SizeAtCommit(const std::string& file) const;
    // Whether anything is to be written in at the commit.
    bool Deferred() const { return !placements_.empty() || !held_.empty(); }

    // The commit's first step: what the streams of the new files hold is
    // written out, and `journal` records what stands where each goes
    // (Journal::RecordAtCommit). The files to make durable before Apply
    // (every file written, and the journal) are added to `files`. False
    // (errno set) when one could not be: `failed` says which ("<file>
    // could not be written", or "... read").
    bool Prepare(Journal& journal, std::vector<std::string>& files, std::string& failed);
    // Writes in what was deferred, once Prepare's files are on disk: a
    // journal made at the commit takes its name, then the held writes are
    // written in, then the new files put in place. False (errno set,
    // `failed` as for Prepare) when one could not be; what was written in
    // is put back by the journal (Journal::Restore). The files it changed
    // are added to `files`.
    bool Apply(Journal& journal, std::vector<std::string>& files, std::string& failed);
    // Forgets what was deferred (the new files are removed).
    void Drop();

private:
    std::vector<std::pair<std::string, platform::PrivateFile>> placements_;
    std::vector<std::pair<std::string, HeldWrites>> held_;
};

}  // namespace shapeio
