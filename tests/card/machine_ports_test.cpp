// The machine's ports: the range asked for, refusals told apart by their cause, and the
// privileges gone once the ports are open. Nothing here touches a real port.
#include "card/machine_ports.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "card_fixture.h"

namespace {

// Checks how the card's ports are opened and how privileges are dropped, in two ways. With
// FakeKernel behind the PortAccessCalls, tests choose the answers and compare the recorded calls.
// The later tests make real system calls inside InChild, because dropped ids and capabilities
// could not be taken back in the test process; the child reports its problems as text, and an
// empty text means success. Those tests need root and are skipped without it.
constexpr uid_t NOBODY = 65534;

// The stand-in kernel: every call in order, and the answers it is told to give.
struct FakeKernel {
    // The arguments of one call, compared as a whole, so that a request (on is 1) and a return of
    // the same range (on is 0) stay distinct.
    struct Ioperm {
        unsigned long from, count;
        int on;
        bool operator==(const Ioperm&) const = default;
    };
    std::vector<std::string> calls;
    std::vector<Ioperm> ioperms;
    // 0 grants the request; another value makes it fail with that errno.
    int ioperm_errno = 0;
    bool drop_succeeds = true;
};
// The fakes are plain functions with no object of their own, so they reach their state through
// this pointer. They use it unchecked, so it must be set, as the fixture does for the length of
// each test.
FakeKernel* kernel = nullptr;

// Only a request for access can fail. With on equal to 0 the call succeeds even when ioperm_errno
// is set.
int FakeIoperm(unsigned long from, unsigned long count, int on) {
    kernel->calls.push_back("ioperm");
    kernel->ioperms.push_back({from, count, on});
    if (on && kernel->ioperm_errno != 0) {
        errno = kernel->ioperm_errno;
        return -1;
    }
    return 0;
}

bool FakeDrop() {
    kernel->calls.push_back("drop");
    return kernel->drop_succeeds;
}

class MachinePortsTest : public CardTest {
  protected:
    void SetUp() override {
        CardTest::SetUp();
        kernel = &fake_;
    }
    void TearDown() override {
        kernel = nullptr;
        CardTest::TearDown();
    }
    // The default path names a file that is absent from the test's empty scratch directory, so
    // EPERM is not taken for a lockdown.
    PortAccessCalls FakeCalls(const char* lockdown_path = "no-lockdown-file") const {
        return {FakeIoperm, FakeDrop, lockdown_path};
    }
    FakeKernel fake_;
};

// Settled by the processor the test is built for, without asking the kernel.
bool HasPortInstructions() {
#if defined(__x86_64__) || defined(__i386__)
    return true;
#else
    return false;
#endif
}

// Whether this kernel has port access at all: giving up ports needs no right, so only a
// kernel built without it answers ENOSYS.
bool KernelHasPortAccess() {
#if defined(__x86_64__) || defined(__i386__)
    // The last argument is 0, so the probe opens no port to the test process. errno is looked at
    // only when the call has failed.
    return syscall(SYS_ioperm, 0x300, 0x27, 0) == 0 || errno != ENOSYS;
#else
    return false;
#endif
}

struct RefusalCase {
    const char* name;
    int error;             // what ioperm fails with; 0: it grants
    const char* lockdown;  // the lockdown file's text; nullptr: no such file
    PortAccessResult expected;
};

// The word in brackets is the lockdown mode in force. With EPERM, [none] or a missing file gives
// NoRight, while [integrity] or [confidentiality] gives Lockdown; ENOSYS and EINVAL lead to
// results of their own.
TEST_F(MachinePortsTest, OpenAsksForTheCardRangeThenDropsPrivilegesAndNamesTheCause) {
    const RefusalCase cases[] = {
        {"granted", 0, nullptr, PortAccessResult::Granted},
        {"no capability, no lockdown file", EPERM, nullptr, PortAccessResult::NoRight},
        {"no capability, lockdown off", EPERM, "[none] integrity confidentiality\n",
         PortAccessResult::NoRight},
        {"integrity lockdown", EPERM, "none [integrity] confidentiality\n",
         PortAccessResult::Lockdown},
        {"confidentiality lockdown", EPERM, "none integrity [confidentiality]\n",
         PortAccessResult::Lockdown},
        {"no port access in the kernel", ENOSYS, nullptr, PortAccessResult::Unsupported},
        {"a bad range", EINVAL, nullptr, PortAccessResult::Failed},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded calls and the lockdown file are both cleared, so that nothing from the
        // previous row decides this one.
        fake_ = FakeKernel{};
        fake_.ioperm_errno = c.error;
        std::filesystem::remove("lockdown");
        if (c.lockdown != nullptr)
            WriteFile("lockdown", Bytes(c.lockdown, c.lockdown + strlen(c.lockdown)));
        MachinePorts ports;
        const PortAccessResult result = ports.Open(FakeCalls("lockdown"));
        if (!HasPortInstructions()) {
            EXPECT_EQ(result, PortAccessResult::Unsupported);
            // With no port instructions ioperm is not even asked, yet the privileges are still
            // dropped.
            EXPECT_EQ(fake_.calls, (std::vector<std::string>{"drop"}));
            continue;
        }
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(ports.Granted(), c.expected == PortAccessResult::Granted);
        // The request comes first because it may need the very privilege that the drop takes away.
        // The drop follows a refusal as well as a grant.
        EXPECT_EQ(fake_.calls, (std::vector<std::string>{"ioperm", "drop"}));
        // 0x27 ports from 0x300 end at 0x300 + 0x27 - 1 = 0x326.
        EXPECT_EQ(fake_.ioperms, (std::vector<FakeKernel::Ioperm>{{0x300, 0x27, 1}}));
    }
}

TEST_F(MachinePortsTest, PortsAreGivenBackWhenThePrivilegesCannotBeDropped) {
    if (!HasPortInstructions()) GTEST_SKIP() << "no port instructions on this machine";
    fake_.drop_succeeds = false;
    MachinePorts ports;
    EXPECT_EQ(ports.Open(FakeCalls()), PortAccessResult::PrivilegesKept);
    EXPECT_FALSE(ports.Granted());
    // The range is granted and then given back in full, so a process that keeps its privileges
    // does not also keep the ports.
    EXPECT_EQ(fake_.ioperms, (std::vector<FakeKernel::Ioperm>{{0x300, 0x27, 1}, {0x300, 0x27, 0}}));
}

TEST_F(MachinePortsTest, WithoutAccessNothingIsTouched) {
    // An in or out instruction without the right would fault; these must not reach one.
    MachinePorts ports;
    fake_.ioperm_errno = EPERM;
    ports.Open(FakeCalls());
    // The first three ports lie inside the card's range and 0x80 lies outside it. Without access
    // each one reads 0xFF.
    for (WORD port : {WORD{0x300}, WORD{0x304}, WORD{0x326}, WORD{0x80}}) {
        ports.WritePort(port, 0x55);
        EXPECT_EQ(ports.ReadPort(port), 0xFF) << "port " << port;
    }
}

TEST_F(MachinePortsTest, EveryResultHasItsOwnSentence) {
    const PortAccessResult all[] = {PortAccessResult::Granted,  PortAccessResult::NoRight,
                                    PortAccessResult::Lockdown, PortAccessResult::Unsupported,
                                    PortAccessResult::Failed,   PortAccessResult::PrivilegesKept};
    std::vector<std::string> seen;
    for (PortAccessResult r : all) {
        const std::string text = DescribePortAccess(r);
        EXPECT_FALSE(text.empty());
        // Comparing each sentence with those before it covers every pair.
        for (const std::string& other : seen) EXPECT_NE(text, other);
        seen.push_back(text);
    }
    // Index 1 is NoRight, so this line depends on the order of the array above.
    EXPECT_NE(seen[1].find("CAP_SYS_RAWIO"), std::string::npos) << seen[1];
}

// Runs body in a child process; its answer is what went wrong there, "" when nothing.
std::string InChild(const std::function<std::string()>& body) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        close(pipe_fds[0]);
        const std::string problem = body();
        const ssize_t ignored = write(pipe_fds[1], problem.data(), problem.size());
        (void)ignored;
        // _exit skips the exit handlers and stdio buffers that the child inherited from the test
        // process, which would otherwise run or be flushed twice.
        _exit(0);
    }
    // The parent must close its own copy of the write end, or read would never report end of file
    // and the loop below would not finish.
    close(pipe_fds[1]);
    std::string problem;
    char buffer[256];
    ssize_t got;
    while ((got = read(pipe_fds[0], buffer, sizeof buffer)) > 0) problem.append(buffer, got);
    close(pipe_fds[0]);
    int status = 0;
    // Waiting comes after the pipe is drained, since a child blocked on a full pipe could not
    // exit.
    waitpid(pid, &status, 0);
    // A child ended by a signal may have written nothing, and that empty answer must not pass for
    // success.
    if (!WIFEXITED(status)) return "the child died: " + problem;
    return problem;
}

// Lists what is left after a drop, or returns "" when nothing is. All three user ids must equal
// user, because a saved id of 0 would allow a return to root. The group ids are compared with the
// process's own real group.
std::string PrivilegesLeft(uid_t user) {
    std::string problems;
    uid_t r, e, s;
    getresuid(&r, &e, &s);
    if (r != user || e != user || s != user) problems += "user ids not all the real user; ";
    gid_t gr, ge, gs;
    getresgid(&gr, &ge, &gs);
    if (ge != gr || gs != gr) problems += "group ids not all the real group; ";
    // Version 3 spreads each capability set over several 32-bit words, so every element has to be
    // checked.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    syscall(SYS_capget, &header, data);
    for (const auto& d : data) {
        if (d.effective || d.permitted || d.inheritable) problems += "capabilities left; ";
    }
    if (prctl(PR_GET_NO_NEW_PRIVS, 0, 0, 0, 0) != 1) problems += "exec could gain privileges; ";
    // This comes last because a success would change the ids checked above. It is left out for
    // user 0, who may make this call by right.
    if (user != 0 && setuid(0) == 0) problems += "root could be taken back; ";
    return problems;
}

TEST_F(MachinePortsTest, AnOrdinaryUserIsRefusedForWantOfTheRight) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to set up an ordinary user";
    // Both facts are gathered before the child gives up root, as an ordinary user may not be able
    // to read the lockdown file.
    const bool locked = KernelLockedDown("/sys/kernel/security/lockdown");
    const bool supported = KernelHasPortAccess();
    const std::string problem = InChild([&]() -> std::string {
        // The groups change first, because a process that has given up user id 0 may no longer set
        // them.
        if (setgroups(0, nullptr) != 0 || setresgid(NOBODY, NOBODY, NOBODY) != 0 ||
            setresuid(NOBODY, NOBODY, NOBODY) != 0) {
            return "could not become nobody";
        }
        MachinePorts ports;
        const PortAccessResult result = ports.Open();
        // Missing support outranks lockdown, and lockdown outranks the missing right.
        const PortAccessResult expected = !supported ? PortAccessResult::Unsupported
                                          : locked   ? PortAccessResult::Lockdown
                                                     : PortAccessResult::NoRight;
        if (result != expected) return std::string("refused as: ") + DescribePortAccess(result);
        if (ports.Granted() || ports.ReadPort(0x304) != 0xFF) return "the ports look open";
        return PrivilegesLeft(NOBODY);
    });
    EXPECT_EQ(problem, "");
}

TEST_F(MachinePortsTest, ASetUserIdRootStartEndsAsTheRealUserWithNothingLeft) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to play a set-user-id start";
    const std::string problem = InChild([]() -> std::string {
        // What the kernel makes of a set-user-id root program run by nobody.
        if (setresgid(NOBODY, NOBODY, NOBODY) != 0 || setresuid(NOBODY, 0, 0) != 0) {
            return "could not play a set-user-id start";
        }
        MachinePorts ports;
        const PortAccessResult result = ports.Open();
        if (result == PortAccessResult::PrivilegesKept) return "privileges kept";
        // Whether the ports are granted depends on the machine, so the test asks only that
        // Granted() agrees with the result.
        if (ports.Granted() != (result == PortAccessResult::Granted)) return "granted mismatch";
        return PrivilegesLeft(NOBODY);
    });
    EXPECT_EQ(problem, "");
}

TEST_F(MachinePortsTest, RootProperKeepsItsIdButLosesEveryCapability) {
    if (getuid() != 0) GTEST_SKIP() << "needs root";
    // A file that only a capability could open shows that none is left.
    WriteFile("closed", Bytes{1, 2, 3});
    // With mode 0 and another owner, root gets in only through a capability. The file is prepared
    // in the parent, which still has the rights to do so.
    ASSERT_EQ(chown("closed", NOBODY, NOBODY), 0);
    ASSERT_EQ(chmod("closed", 0), 0);
    const std::string problem = InChild([]() -> std::string {
        if (!DropPrivileges()) return "the drop failed";
        std::string problems = PrivilegesLeft(0);
        const int fd = open("closed", O_RDONLY);
        if (fd >= 0) {
            close(fd);
            problems += "a closed file still opens; ";
        }
        return problems;
    });
    EXPECT_EQ(problem, "");
}

}  // namespace
