/*
 * Tests the single-instance lock by running each competing acquirer in a forked child and reading
 * its result from the child's exit code. A second process is refused while the first holds the
 * lock and gets it after Release. A lock left by a process that exits without releasing it is free
 * again. A folder that cannot be written or does not exist gives Failed.
 */
#include "platform/core/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TempDir.h"

namespace {

using core::InstanceLock;
using Result = InstanceLock::Result;

// Runs f in a child process and returns its exit code.
template <class F>
int InChild(F f) {
    pid_t pid = ::fork();
    // The child ends with _exit and f's result, so the parent's atexit handlers and gtest state do
    // not run in the child.
    if (pid == 0) ::_exit(f());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // -1 when the child did not exit normally, for instance when a signal killed it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildResult(const std::string& folder) {
    // The Result value becomes the exit code; the lock lives and dies inside the child.
    return InChild([&] { return static_cast<int>(InstanceLock("TARN____TOOL", folder).Acquire()); });
}

TEST(InstanceLock, SecondProcessIsRefusedAndFirstKeepsTheLock) {
    testing_support::TempDir dir;
    InstanceLock first("TARN____TOOL", dir.Path());
    ASSERT_EQ(first.Acquire(), Result::Acquired);
    EXPECT_EQ(ChildResult(dir.Path()), static_cast<int>(Result::AlreadyHeld));
    // A second refusal shows that refused attempts leave the first holder's lock in place.
    EXPECT_EQ(ChildResult(dir.Path()), static_cast<int>(Result::AlreadyHeld));
    first.Release();
    EXPECT_EQ(ChildResult(dir.Path()), static_cast<int>(Result::Acquired));
}

TEST(InstanceLock, ProcessThatDiesHoldingTheLockLeavesNoStaleLock) {
    testing_support::TempDir dir;
    int code = InChild([&] {
        // The lock is leaked so no destructor releases it; only the child's exit ends its hold.
        auto* lock = new InstanceLock("TARN____TOOL", dir.Path());  // never released: the process dies
        return lock->Acquire() == Result::Acquired ? 0 : 1;
    });
    ASSERT_EQ(code, 0);
    InstanceLock next("TARN____TOOL", dir.Path());
    EXPECT_EQ(next.Acquire(), Result::Acquired);
}

TEST(InstanceLock, UnwritableFolderFails) {
    // Root ignores permission bits, so the unwritable case cannot be made.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes everywhere; the missing folder case below still runs";
    testing_support::TempDir dir;
    ::chmod(dir.Path().c_str(), 0500);
    EXPECT_EQ(InstanceLock("TARN____TOOL", dir.Path()).Acquire(), Result::Failed);
}

TEST(InstanceLock, MissingFolderFails) {
    testing_support::TempDir dir;
    InstanceLock lock("TARN____TOOL", dir.File("missing"));
    EXPECT_EQ(lock.Acquire(), Result::Failed);
    // A failure also leaves a non-empty explanation.
    EXPECT_FALSE(lock.Detail().empty());
}

}  // namespace
