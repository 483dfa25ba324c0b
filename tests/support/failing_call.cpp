/*
 * Runs a callback in a forked child whose seccomp filter traps the system calls of one kind, so
 * that a SIGSYS handler decides each one. A call that names a path holding the armed text, or is
 * given a descriptor whose file's path holds it, fails with the chosen errno when it falls in the
 * nth/times window. Every other trapped call is made again from one fixed instruction that the
 * filter lets through. The settings live in gArmed, which is filled before Arm installs the filter
 * and is read by the handler. The child writes its counts and the callback's text to a pipe, and
 * the parent parses them and keeps the counts for the two getters.
 */
#include "support/failing_call.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/ucontext.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The call that goes through is made again by the handler from one place,
// which the filter lets through: every other call of that kind traps.
extern "C" long failing_call_raw(long number, long a, long b, long c, long d, long e, long f);
// Its address is the instruction just after the syscall, which is the instruction pointer the
// filter sees for a call made here, so Arm allows calls from there.
extern "C" char failing_call_raw_after[];
// Moves a C call's arguments into the kernel's registers: the number to rax, each argument one
// register down, the fourth into r10 in place of rcx, and the seventh from the stack above the
// return address. The raw result, a negative errno on failure, is returned as it is.
asm(R"(
    .text
    .globl failing_call_raw
    .type failing_call_raw, @function
failing_call_raw:
    mov %rdi, %rax
    mov %rsi, %rdi
    mov %rdx, %rsi
    mov %rcx, %rdx
    mov %r8, %r10
    mov %r9, %r8
    mov 8(%rsp), %r9
    syscall
    .globl failing_call_raw_after
failing_call_raw_after:
    ret
    .size failing_call_raw, . - failing_call_raw
)");

namespace testsupport {

namespace {

using Call = FailingCall::Call;

// The system calls of a kind, and the arguments that name its path (the
// other: a rename's second, -1 none) or give its descriptor.
struct CallOf {
    Call call;
    std::vector<long> numbers;
    // These are indexes into the six call arguments; for byDescriptor kinds pathArg indexes the
    // descriptor.
    int pathArg, secondArg;
    bool byDescriptor;
};

// The fault of this process (set before the filter, read by the handler).
struct Armed {
    // The text a path must contain, copied without a terminator; partSize gives its length.
    char part[512];
    size_t partSize;
    int error;
    // Matching calls fail from the nth on, up to nth+times-1, or with no end when times is 0.
    int nth, times;
    // seen counts matching calls and failed counts those made to fail; both go to the parent.
    int seen, failed;
    const CallOf* of;
};
Armed gArmed;
int gFailedOfLastChild = 0, gMatchedOfLastChild = 0;

// WithFailingCall looks a fault's kind up here, and a kind not listed ends the child with status
// 3.
const CallOf kCalls[] = {
    {Call::kRename, {__NR_rename, __NR_renameat}, 0, 1, false},
    {Call::kPlace, {__NR_renameat2}, 1, 3, false},
    {Call::kMakeFolder, {__NR_mkdir}, 0, -1, false},
    {Call::kRemove, {__NR_unlink}, 0, -1, false},
    {Call::kOpen, {__NR_openat}, 1, -1, false},
    {Call::kRead, {__NR_read}, 0, -1, true},
    {Call::kWrite, {__NR_write}, 0, -1, true},
    {Call::kClose, {__NR_close}, 0, -1, true},
};

bool HoldsArmed(const char* path) {
    // The text may lie anywhere in the path, and a null path never matches.
    return path && ::memmem(path, std::strlen(path), gArmed.part, gArmed.partSize) != nullptr;
}

bool Matches(const long args[6]) {
    if (gArmed.of->byDescriptor) {
        char link[64] = "/proc/self/fd/";
        long fd = args[gArmed.of->pathArg];
        char digits[24];
        int count = 0;
        if (fd < 0) return false;
        // The digits come least significant first and are copied back reversed, so fd 12 gives
        // "21" and then "/proc/self/fd/12".
        do digits[count++] = static_cast<char>('0' + fd % 10), fd /= 10;
        while (fd > 0);
        size_t at = std::strlen(link);
        while (count > 0) link[at++] = digits[--count];
        link[at] = '\0';
        char path[4096];
        // readlink gives the descriptor's path without a terminator, so one byte is kept free for
        // it; a failed or empty read matches nothing.
        const long size = failing_call_raw(__NR_readlink, reinterpret_cast<long>(link), reinterpret_cast<long>(path),
                                           sizeof path - 1, 0, 0, 0);
        if (size <= 0) return false;
        path[size] = '\0';
        return HoldsArmed(path);
    }
    const int second = gArmed.of->secondArg;
    return HoldsArmed(reinterpret_cast<const char*>(args[gArmed.of->pathArg])) ||
           (second >= 0 && HoldsArmed(reinterpret_cast<const char*>(args[second])));
}

void OnCall(int, siginfo_t* info, void* context) {
    // The trapped call's arguments are in the interrupted context's system call registers, with
    // the fourth in R10.
    greg_t* registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
    const long args[6] = {registers[REG_RDI], registers[REG_RSI], registers[REG_RDX],
                          registers[REG_R10], registers[REG_R8],  registers[REG_R9]};
    if (Matches(args)) {
        const int seen = ++gArmed.seen;
        // With nth 2 and times 1, only the second matching call fails: seen 2 passes 2 >= 2 and 2
        // < 3, while seen 3 fails the second test.
        if (seen >= gArmed.nth && (gArmed.times == 0 || seen < gArmed.nth + gArmed.times)) {
            ++gArmed.failed;
            // RAX becomes the trapped call's return value once the handler returns, as -errno the
            // way the kernel returns it.
            registers[REG_RAX] = -gArmed.error;
            return;
        }
    }
    // Any call that is not failed is made again through failing_call_raw, whose return address the
    // filter allows, and its result is put in RAX.
    registers[REG_RAX] = failing_call_raw(info->si_syscall, args[0], args[1], args[2], args[3], args[4], args[5]);
}

// Traps `numbers` but where they are made again by the handler.
bool Arm(const std::vector<long>& numbers) {
    struct sigaction action {};
    action.sa_sigaction = OnCall;
    // SA_NODEFER leaves SIGSYS unblocked while the handler runs, so a trapped call made inside it
    // reaches the handler again.
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    if (::sigaction(SIGSYS, &action, nullptr) != 0) return false;
    const auto through = reinterpret_cast<uint64_t>(failing_call_raw_after);
    const auto low = static_cast<uint32_t>(through), high = static_cast<uint32_t>(through >> 32);
    // The filter first compares the instruction pointer, high word then low word, with
    // failing_call_raw_after and allows a match; if the high word differs, its jump skips 3
    // instructions to the load of the call number. It then traps each listed number and allows the
    // rest.
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, instruction_pointer) + 4),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, high, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, instruction_pointer)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, low, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    for (const long number : numbers) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(number), 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // No new privileges must be set before an unprivileged process may install a filter, which
    // then holds for the rest of the child.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

bool WriteAllTo(int fd, const std::string& text) {
    // A write may take only part of the text, so it loops; an error or a zero write gives false.
    for (size_t at = 0; at < text.size();) {
        const ssize_t written = ::write(fd, text.data() + at, text.size() - at);
        if (written <= 0) return false;
        at += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

std::string WithFailingCall(const FailingCall& fault, const std::function<std::string()>& run) {
    // Both counts are reset first, so a child that ends without a report leaves them at 0.
    gFailedOfLastChild = gMatchedOfLastChild = 0;
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    // The child arms, runs, reports and then calls _exit, so the parent's exit handlers and the
    // stdio buffers copied by fork are not run.
    if (child == 0) {
        ::close(fds[0]);
        const CallOf* of = nullptr;
        for (const CallOf& candidate : kCalls) {
            if (candidate.call == fault.call) of = &candidate;
        }
        if (!of || fault.part.size() >= sizeof gArmed.part) ::_exit(3);
        // Armed is filled before Arm because the handler reads it from the first trapped call on.
        gArmed = Armed{};
        std::memcpy(gArmed.part, fault.part.data(), fault.part.size());
        gArmed.partSize = fault.part.size();
        gArmed.error = fault.error;
        gArmed.nth = fault.nth;
        gArmed.times = fault.times;
        gArmed.of = of;
        if (!Arm(of->numbers)) ::_exit(3);
        const std::string result = run();
        const int failed = gArmed.failed, matched = gArmed.seen;
        gArmed.partSize = sizeof gArmed.part;  // nothing more matches
        // The report takes the form "1 3\nok": one failed call among three matches, then the
        // callback's text.
        const std::string report = std::to_string(failed) + " " + std::to_string(matched) + "\n" + result;
        ::_exit(WriteAllTo(fds[1], report) ? 0 : 4);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    // Reading goes on until end of file, which comes when the child's write end closes at its
    // exit; EINTR is retried.
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const size_t line = text.find('\n');
    // Exit status 3 (unknown kind, too long a part or no filter), status 4 (report not written)
    // and a killed child all give this text.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || line == std::string::npos) {
        return "child ended without a result (status " + std::to_string(status) + ")";
    }
    const size_t space = text.find(' ');
    // The text before the first space is the failed count and the rest of the first line is the
    // matched count, so "1 3\nok" gives 1, 3 and "ok".
    gFailedOfLastChild = std::stoi(text.substr(0, space));
    gMatchedOfLastChild = std::stoi(text.substr(space + 1, line - space - 1));
    return text.substr(line + 1);
}

int FailedCallsOfLastChild() { return gFailedOfLastChild; }
int MatchedCallsOfLastChild() { return gMatchedOfLastChild; }

}  // namespace testsupport
