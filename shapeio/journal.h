// A journal beside the files of a layer that a county changes in a merged
// folder (organisation '3'): before a continued file is changed, its length
// and the bytes the change will overwrite are kept in the journal and on
// disk; before a new file is put in place, the journal notes that it was not
// there (or keeps the whole of the file it replaces). The journal lives
// until the county's change is committed or undone (county_change.h). A
// journal still there when a later run starts means the run that wrote it
// was stopped half-way: Restore() puts every file it names back as it was.
#pragma once

#include "platform/files.h"
#include "platform/private_file.h"
#include "shapeio/job_services.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace shapeio {

// The ending of every journal's name: the journal of the files "<stem>"
// and "<stem>.<ext>" is "<stem>.journal".
inline constexpr char kJournalEnding[] = ".journal";
// The journal of a county's change of a merged folder, in the folder.
inline constexpr char kChangeJournalName[] = ".pellard-change.journal";

// Whether `path` is a county's change's journal under its private name,
// as a stop before its head was on disk leaves it (Journal::Restore reads
// it as the journal).
bool IsUnplacedChangeJournal(const std::string& path);

// A name that stands for one file in a folder and one line of a log: no
// '/', no control character.
bool PlainName(const std::string& name);
// A file named relative to a folder, in it or in a folder right below it
// ("name" or "folder/name"): plain names, neither "." nor "..".
bool NameInFolderOrBelow(const std::string& relative);

// What Restore found at a journal's path.
struct StoppedJournal {
    bool found = false;  // a journal of this program: the run that wrote it stopped before it ended
    std::string county;  // the county of that run; empty when the journal names none
};

class CommitStaging;

// A journal is either that of one layer's files (beside them, each record
// on disk before the change it guards is made), or that of a county's
// change of a merged folder (kChangeJournalName in the folder): it guards
// the files `folderFiles` names (relative to the folder) and any other the
// change continues. The change's journal is made, with the length of every
// file it guards, at the change's first use of a file there and made
// durable at once (the county's one flush of it); the records that
// follow go to disk with the county's later flushes, for the change defers
// everything they guard: what is written over a file's first bytes is held
// (HeldStream) and a new file stays under its private name until the
// change's commit writes them in (CommitStaging, commit_staging.h), and a
// file only grows before that.
//
// Every failure of a journal outside the commit (made, written, flushed or
// given its name) is logged naming the journal and why, as the county's
// cause, and fails the county; the commit says its own.
class Journal {
public:
    enum class Kind { kLayer, kChange };

    // The journal at `path` of the county of `services`, which it names and
    // where it says what stands in its way; none: a journal without a county.
    // A change's journal defers what it guards to `commit` (which may be
    // null where nothing is deferred).
    explicit Journal(std::string path, JobServices* services = nullptr, Kind kind = Kind::kLayer,
                     std::vector<std::string> folderFiles = {}, CommitStaging* commit = nullptr)
        : path_(std::move(path)),
          services_(services),
          kind_(kind),
          folderFiles_(std::move(folderFiles)),
          commit_(commit) {}
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    const std::string& path() const { return path_; }
    // Something is recorded: the journal's file exists (under its private
    // name until its head is on disk).
    bool Written() const { return Stream() != nullptr || closed_; }
    // The journal of a county's change, which defers what it guards.
    bool Defers() const { return kind_ == Kind::kChange; }
    // What the change defers to its commit (a change's journal).
    CommitStaging* AtCommit() const { return commit_; }

    // Records that `file` is continued from its `length` bytes. Only the
    // first record of a file counts: the journal keeps each file as it was
    // before the first change.
    bool Begin(const std::string& file, int64_t length);
    // Records the bytes of `file` at `offset` before they are overwritten:
    // the part within the file's first length (none for a file the journal
    // saw made).
    bool Save(const std::string& file, int64_t offset, const std::string& bytes);
    // Records what is at `file` before a new file is put in place there:
    // nothing (undoing removes the new file) or a file, kept whole.
    bool Replacing(const std::string& file);

    // The commit's records: what stands at each of `files` before a new
    // file is put there (as Replacing), the journal made with its head
    // first when nothing was recorded yet. They are written out but not
    // flushed, for the commit's flush that follows makes them durable
    // (with PathNow), and a failure is not logged, for the commit says it.
    // False (errno set) when one could not be: `failed` says which file
    // ("<file> could not be written", or "... read").
    bool RecordAtCommit(const std::vector<std::string>& files, std::string& failed);
    // The journal's file under the name it has now (its private one until
    // it is given its own).
    std::string PathNow() const;
    // Gives a journal made at the commit its name, once the commit's flush
    // has it on disk; false (errno set) when it could not be, logged only
    // when something stands in its way (the commit says the rest).
    bool NameAtCommit();

    // Closes the journal's file; it stays on disk.
    void Close();
    // Closes the journal's file and removes it: the change is complete.
    // False (errno says why) when it could not be removed: a later run
    // would take it for that of a stopped change.
    bool Remove();

    // Puts back every file the journal at `path` names, makes them durable
    // (the county's flush, JobServices::Kept), then removes it. A journal
    // only names files beside it of its own layer (or, a change's, in its
    // folder and the folders right below it), and only
    // shortens them, puts back bytes they had or removes files they did not
    // have. `logEach`: each file put back is logged. A file of it that is
    // gone is logged and passed over. False (logged, county failed, the
    // journal left) when the journal is damaged, a file cannot be put back
    // or a symbolic link stands where a file goes, or when the journal
    // cannot be removed once its files are back. A file of that name that
    // is no journal at all is left alone. `stopped` given: the journal was
    // found in the folder, and is this program's only when it is a regular
    // file that begins with the journal's first line or, empty or holding
    // the start of that line, lies beside a file it would guard; anything
    // else is never read, never removed and gets no word. `stopped` then
    // says whether a journal was there and the county it names. Not given:
    // the journal this run wrote, which must stand where it wrote it.
    static bool Restore(const std::string& path, JobServices& services, bool logEach,
                        StoppedJournal* stopped = nullptr);

private:
    struct FileState {
        int64_t length = -1;  // -1: the journal saw the file made
    };
    std::FILE* Stream() const { return file_ ? file_.get() : unplaced_.get(); }

    // Writing, without a word: the journal made under its private name
    // with its head (the county, a change's lengths) and `record`, written
    // out; false (errno set, nothing left of it) when it could not be.
    bool MakeUnplaced(const std::string& record);
    // The frame of `record` added to the journal's file, written out;
    // false (errno set).
    bool AddFrame(const std::string& record);
    // The records that keep what stands at `file` before a new file is put
    // there (none when the journal keeps it already), the files they name
    // known from now on; false (errno set) when it cannot be read or is no
    // file.
    bool ReplacedRecords(const std::string& file, std::vector<std::string>& records);

    // Outside the commit, each failure logged as the county's cause: the
    // record appended (the journal made, on disk and named first), on disk
    // before the change it guards for a layer's journal; a change's goes
    // with the county's flushes.
    bool Append(const std::string& record);
    // A change's journal has just learnt a file: it is on disk at once.
    bool OnDiskNow();
    // Gives the journal, under its private name until now, its own.
    bool Place();

    // Logs what stands where the journal could not take its name, someone's
    // own (a link is refused); false when nothing stands there.
    bool SayWhatIsInTheWay() const;
    // Logs "Could not <verb> the journal <path><what> (<errno's reason>)
    // before ...": the county's cause, the files it guards not changed yet.
    // False.
    bool SayNotDone(const char* verb, const char* what) const;
    // Logs a failed flush of the journal (`failure`): the county's cause.
    // False.
    bool SayFlushFailed(const std::string& failure) const;
    std::string Header(const char* kind, const std::string& name, const std::string& numbers) const;

    // The name of `file` in the journal's records.
    std::string NameOf(const std::string& file) const;
    // The first records of a change's journal: the length of every file it
    // guards.
    std::string Lengths();

    std::string path_;
    JobServices* services_;
    Kind kind_;
    std::vector<std::string> folderFiles_;
    CommitStaging* commit_;
    platform::FilePtr file_;
    platform::PrivateFile unplaced_;  // the journal until it has its name
    std::string digits_;              // that its frames are checked with
    bool closed_ = false;
    std::map<std::string, FileState> files_;
};

}  // namespace shapeio
