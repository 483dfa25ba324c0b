// One system call made to fail, as a full disk, a failing disk or a
// refusing folder would make it fail, in a child process: the calls of one
// kind that name a path (or are given a descriptor of a file) holding a
// given text fail with a given errno, from the nth such call on; every
// other call goes through. What the child returns comes back as text.
#pragma once

#include <functional>
#include <string>

namespace testsupport {

struct FailingCall {
    // What the process calls (the glibc functions behind each are in
    // brackets): kRename (rename), kPlace (renameat2: a private file given
    // its name without replacing what is there), kMakeFolder (mkdir),
    // kRemove (unlink), kOpen (open, fopen: openat), kRead, kWrite, kClose
    // (close, fclose).
    enum class Call { kRename, kPlace, kMakeFolder, kRemove, kOpen, kRead, kWrite, kClose };
    Call call;
    // A text of the path the call names (either of a rename's), or of the
    // path of the file of the descriptor it is given.
    std::string part;
    int error;
    // The first matching call to fail (1: the first), and how many fail
    // from there on (0: every one).
    int nth = 1;
    int times = 0;
};

// Runs `run` in a child process in which `fault` holds from the start: its
// result, or "child ended without a result (status <n>)".
std::string WithFailingCall(const FailingCall& fault, const std::function<std::string()>& run);

// How many of the calls that matched failed in the last child (a test that
// meets none has hit nothing).
int FailedCallsOfLastChild();
// How many calls matched in the last child, failed or not: a child whose
// calls never fail (`nth` past them) counts them, so that a test can fail
// the last one.
int MatchedCallsOfLastChild();

}  // namespace testsupport
