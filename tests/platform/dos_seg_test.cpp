// Segments and process exit of the kernel services.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <pthread.h>

#include "platform/pmdos.h"

namespace {

// The size asked for has 16 bits, so 65536 cannot be written and 0 stands for it. The size comes
// back as a ULONG because it would not fit otherwise.
TEST(DosSegments, SizeIsRememberedAndZeroMeansFullSegment) {
  struct Case {
    const char *name;
    USHORT asked;
    ULONG expected;
  } cases[] = {
      {"one byte", 1, 1},
      {"command line", 23, 23},
      {"largest 16-bit size", 65535, 65535},
      {"zero is a whole segment", 0, 65536},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    void *p = nullptr;
    ASSERT_EQ(DosAllocSeg(c.asked, &p, SEG_NONSHARED), DOSERR_NONE);
    ASSERT_NE(p, nullptr);
    ULONG size = 0;
    EXPECT_EQ(DosSizeSeg(p, &size), DOSERR_NONE);
    EXPECT_EQ(size, c.expected);
    // The whole block is usable and starts zeroed.
    const unsigned char *bytes = static_cast<unsigned char *>(p);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[size - 1], 0);
    // Writes every byte up to the reported size, so a block smaller than it claims can show up
    // here or when it is freed.
    std::memset(p, 0x5A, size);
    EXPECT_EQ(DosFreeSeg(p), DOSERR_NONE);
  }
}

TEST(DosSegments, ForeignAndFreedPointersAreRefused) {
  void *p = nullptr;
  ASSERT_EQ(DosAllocSeg(16, &p, SEG_GIVEABLE), DOSERR_NONE);
  ULONG size = 0;
  int local = 0;
  EXPECT_EQ(DosSizeSeg(&local, &size), DOSERR_INVALID_SEGMENT);
  // Only the address that DosAllocSeg gave names a segment; one byte further in is as foreign as
  // the local variable.
  EXPECT_EQ(DosSizeSeg(static_cast<char *>(p) + 1, &size), DOSERR_INVALID_SEGMENT);
  EXPECT_EQ(DosSizeSeg(p, nullptr), DOSERR_INVALID_PARAMETER);
  EXPECT_EQ(DosFreeSeg(p), DOSERR_NONE);
  // Freeing twice must give an error code, and the same one as for a pointer that was never a
  // segment.
  EXPECT_EQ(DosFreeSeg(p), DOSERR_INVALID_SEGMENT);
  EXPECT_EQ(DosSizeSeg(p, &size), DOSERR_INVALID_SEGMENT);
  EXPECT_EQ(DosFreeSeg(nullptr), DOSERR_INVALID_SEGMENT);
}

TEST(DosSegments, BadArgumentsAreRefused) {
  void *p = reinterpret_cast<void *>(1);
  EXPECT_EQ(DosAllocSeg(10, &p, 0x8000), DOSERR_INVALID_PARAMETER);
  EXPECT_EQ(DosAllocSeg(10, nullptr, SEG_NONSHARED), DOSERR_INVALID_PARAMETER);
}

// The exit hook sees the status; it runs before the process ends, and
// output written through stdio before DosExit is not lost.
void HookWritesStatus(USHORT status) { std::fprintf(stderr, "hook saw %u\n", status); }
void CleanupA() { std::fprintf(stderr, "cleanup A\n"); }
// Two cleanups with different texts, so that the output shows the order in which they ran.
void CleanupB() { std::fprintf(stderr, "cleanup B\n"); }

// EXPECT_EXIT runs the block in a child process, so the hook, the cleanups and the changed stderr
// do not reach the other tests. The hook comes first, then the cleanup added last, then the one
// before it.
TEST(DosExitDeathTest, EndsWithStatusAfterHookAndCleanupsInReverseOrder) {
  EXPECT_EXIT(
      {
        PmSetExitHook(HookWritesStatus);
        PmAddExitCleanup(CleanupA);
        PmAddExitCleanup(CleanupB);
        // Fully buffered, so the text survives only if DosExit flushes.
        static char buffer[256];
        std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
        std::fprintf(stderr, "buffered ");
        DosExit(EXIT_PROCESS, 7);
      },
      ::testing::ExitedWithCode(7), "buffered hook saw 7\ncleanup B\ncleanup A\n");
}

// On the first thread EXIT_THREAD ends the whole process with the given status. The pattern is
// anchored at both ends, so any output from the removed hook would fail it.
TEST(DosExitDeathTest, RemovedHookIsNotCalledAndFirstThreadExitEndsProcess) {
  EXPECT_EXIT(
      {
        PmSetExitHook(HookWritesStatus);
        PmSetExitHook(nullptr);
        std::fprintf(stderr, "start\n");
        DosExit(EXIT_THREAD, 3);
      },
      ::testing::ExitedWithCode(3), "^start\n$");
}

// DosExit does not come back, which is why no value is returned.
void *EndOwnThread(void *) { DosExit(EXIT_THREAD, 9); }

// The process must end with 4, not with the thread's 9. The join returns once the second thread is
// gone, and 99 marks a thread that could not be started.
TEST(DosExitDeathTest, ThreadExitOnSecondThreadEndsOnlyThatThread) {
  EXPECT_EXIT(
      {
        pthread_t thread;
        if (pthread_create(&thread, nullptr, EndOwnThread, nullptr) != 0) DosExit(EXIT_PROCESS, 99);
        pthread_join(thread, nullptr);
        std::fprintf(stderr, "first thread still runs\n");
        DosExit(EXIT_PROCESS, 4);
      },
      ::testing::ExitedWithCode(4), "^first thread still runs\n$");
}

// Each accepted cleanup adds 1 and a refused one 0, so nine tries give 8. The same function may be
// entered repeatedly and runs once for each entry.
TEST(DosExitDeathTest, CleanupTableRefusesTheNinth) {
  EXPECT_EXIT(
      {
        int accepted = 0;
        for (int i = 0; i < 9; ++i) accepted += PmAddExitCleanup(CleanupA);
        std::fprintf(stderr, "accepted %d\n", accepted);
        DosExit(EXIT_PROCESS, 0);
      },
      ::testing::ExitedWithCode(0), "^accepted 8\n(cleanup A\n){8}$");
}

}  // namespace
