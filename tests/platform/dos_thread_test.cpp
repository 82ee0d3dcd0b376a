// Threads, system semaphores and priorities of the kernel view, and a
// second thread's own anchor and queue in the window system: its messages,
// posts to it from the first thread, posts from it to a window, and the
// message box it may not show.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/dos/dos_internal.h"
#include "platform/pmdos.h"
#include "platform/pmwin.h"
#include "wm_fixture.h"

namespace {

using std::chrono::milliseconds;

// ---- Threads ----------------------------------------------------------------------

std::atomic<TID> g_seen{0};

// Stores the id the thread sees for itself, to be compared with the one its creator was given.
void RecordId() {
  TID t = 0;
  DosQueryThreadId(&t);
  g_seen = t;
}

// A thread that tells its kernel id and runs until told to end.
std::atomic<pid_t> g_kernel{0};
std::atomic<bool> g_done{false};
// The kernel id is needed because getpriority does not know the ids of DosCreateThread. Once it is
// no longer 0 it also tells the test that the thread is running.
void RunUntilDone() {
  g_kernel = (pid_t)syscall(SYS_gettid);
  while (!g_done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(DosThreads, TheFirstThreadIsOneAndNewOnesCountFromTwo) {
  TID me = 0;
  ASSERT_EQ(DosQueryThreadId(&me), DOSERR_NONE);
  EXPECT_EQ(me, 1);
  TID a = 0, b = 0;
  ASSERT_EQ(DosCreateThread(RecordId, &a, nullptr), DOSERR_NONE);
  ASSERT_EQ(DosWaitThread(a), DOSERR_NONE);
  // The value is read only after the wait, when the thread has certainly stored it.
  EXPECT_EQ(g_seen.load(), a);
  ASSERT_EQ(DosCreateThread(RecordId, &b, nullptr), DOSERR_NONE);
  ASSERT_EQ(DosWaitThread(b), DOSERR_NONE);
  EXPECT_GE(a, 2);
  EXPECT_NE(a, b);
  // A thread can be waited for once. After that its id is no longer known, and the call fails
  // instead of blocking.
  EXPECT_EQ(DosWaitThread(b), DOSERR_INVALID_PARAMETER) << "waited for already";
  EXPECT_EQ(DosWaitThread(1), DOSERR_INVALID_PARAMETER) << "oneself";
  EXPECT_EQ(DosCreateThread(nullptr, &a, nullptr), DOSERR_INVALID_PARAMETER);
  EXPECT_EQ(DosCreateThread(RecordId, nullptr, nullptr), DOSERR_INVALID_PARAMETER);
}

TEST(DosThreads, AHostWithoutThreadsToSpareRefusesOne) {
  PmDosFailThreads(true);
  TID t = 0;
  EXPECT_EQ(DosCreateThread(RecordId, &t, nullptr), DOSERR_NO_MORE_THREADS);
  // The fault applies to later calls too, so it is switched off again. The creation that follows
  // shows that the refusal left nothing broken.
  PmDosFailThreads(false);
  ASSERT_EQ(DosCreateThread(RecordId, &t, nullptr), DOSERR_NONE);
  DosWaitThread(t);
}

TEST(DosThreads, LoweringAThreadsPriorityRaisesItsNicenessAlone) {
  TID t = 0;
  ASSERT_EQ(DosCreateThread(RunUntilDone, &t, nullptr), DOSERR_NONE);
  while (!g_kernel) std::this_thread::sleep_for(milliseconds(1));
  // Linux keeps a niceness for each thread, so the value is asked for by kernel id. An id of 0, as
  // in the next call, means the calling thread.
  const int before = getpriority(PRIO_PROCESS, (id_t)g_kernel.load());
  const int mine = getpriority(PRIO_PROCESS, 0);
  // A lower priority is a higher niceness, so a change of -4 adds 4. The result stops at 19, the
  // highest niceness there is: 0 becomes 4, but 17 becomes 19.
  ASSERT_EQ(DosSetPrty(PRTYS_THREAD, PRTYC_NOCHANGE, -4, t), DOSERR_NONE);
  EXPECT_EQ(getpriority(PRIO_PROCESS, (id_t)g_kernel.load()), std::min(before + 4, 19));
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), mine) << "the first thread is left alone";
  // The thread runs until this flag is set, so it must come before the wait, which would otherwise
  // not end.
  g_done = true;
  DosWaitThread(t);
  // One bad argument at a time: the scope, then the priority class, then the thread id.
  EXPECT_EQ(DosSetPrty(7, PRTYC_NOCHANGE, 1, 0), DOSERR_INVALID_PARAMETER);
  EXPECT_EQ(DosSetPrty(PRTYS_THREAD, 3, 1, 0), DOSERR_INVALID_PARAMETER);
  EXPECT_EQ(DosSetPrty(PRTYS_THREAD, PRTYC_NOCHANGE, 1, 4444), DOSERR_INVALID_PARAMETER)
      << "no such thread";
}

// ---- Semaphores -------------------------------------------------------------------

TEST(DosSemaphores, WaitingEndsWhenAnotherThreadClears) {
  HSYSSEM s = 0;
  ASSERT_EQ(DosCreateSem(&s, nullptr), DOSERR_NONE);
  EXPECT_EQ(DosSemWait(s, SEM_IMMEDIATE_RETURN), DOSERR_NONE) << "made clear";
  DosSemSet(s);
  // Nobody clears the semaphore yet, so this wait has to run out its 20 milliseconds.
  EXPECT_EQ(DosSemWait(s, 20), DOSERR_SEM_TIMEOUT);
  // The clear comes about 30 milliseconds later, well inside the 5000 the first thread is ready to
  // wait. If it came before the wait began, the wait would find the semaphore clear and succeed as
  // well.
  std::thread clearer([s] {
    std::this_thread::sleep_for(milliseconds(30));
    DosSemClear(s);
  });
  EXPECT_EQ(DosSemWait(s, 5000), DOSERR_NONE);
  clearer.join();
  EXPECT_EQ(DosCloseSem(s), DOSERR_NONE);
  EXPECT_EQ(DosSemSet(s), DOSERR_INVALID_HANDLE) << "closed";
  EXPECT_EQ(DosSemWait(s, 0), DOSERR_INVALID_HANDLE);
}

// A request waits until the semaphore is clear and sets it in one step, and DosSemClear gives it
// back. Two threads that got through together could bring the count of those inside to 2, and the
// highest count seen would no longer be 1.
TEST(DosSemaphores, RequestTakesItForOneThreadAtATime) {
  HSYSSEM s = 0;
  ASSERT_EQ(DosCreateSem(&s, nullptr), DOSERR_NONE);
  std::atomic<int> inside{0}, most{0};
  auto worker = [&] {
    for (int i = 0; i < 200; i++) {
      ASSERT_EQ(DosSemRequest(s, SEM_INDEFINITE_WAIT), DOSERR_NONE);
      int now = ++inside;
      if (now > most) most = now;
      --inside;
      DosSemClear(s);
    }
  };
  std::thread a(worker), b(worker), c(worker);
  a.join();
  b.join();
  c.join();
  EXPECT_EQ(most.load(), 1);
  DosCloseSem(s);
}

TEST(DosSemaphores, NamesAreUniqueAndOpenTheSameSemaphore) {
  HSYSSEM a = 0, b = 0, c = 0;
  ASSERT_EQ(DosCreateSem(&a, "\\SEM\\QARTEST"), DOSERR_NONE);
  EXPECT_EQ(DosCreateSem(&b, "\\SEM\\QARTEST"), DOSERR_ALREADY_EXISTS);
  ASSERT_EQ(DosOpenSem(&b, "\\SEM\\QARTEST"), DOSERR_NONE);
  // Set through one handle and waited for through the other: with a wait of 0 the timeout comes at
  // once if both mean the same semaphore.
  DosSemSet(a);
  EXPECT_EQ(DosSemWait(b, 0), DOSERR_SEM_TIMEOUT) << "the same semaphore";
  // Every handle counts as one use. Closing a leaves the semaphore to b, and the name is free only
  // after b is closed too.
  EXPECT_EQ(DosCloseSem(a), DOSERR_NONE);
  EXPECT_EQ(DosSemClear(b), DOSERR_NONE) << "still open through b";
  EXPECT_EQ(DosCloseSem(b), DOSERR_NONE);
  EXPECT_EQ(DosOpenSem(&c, "\\SEM\\QARTEST"), DOSERR_FILE_NOT_FOUND) << "gone with its last";
  EXPECT_EQ(DosCreateSem(&c, ""), DOSERR_INVALID_PARAMETER);
  // An empty name and one of 256 characters are both refused.
  EXPECT_EQ(DosCreateSem(&c, std::string(256, 'x').c_str()), DOSERR_INVALID_PARAMETER);
}

// ---- A second thread in the window system -------------------------------------------

const USHORT kPing = WM_USER + 7;

class ThreadQueue : public WmTest {};

// The second thread reads its queue until WM_QUIT while the first one posts to it. The handle
// travels through an atomic, and the results are read only after the join, so they need no lock.
TEST_F(ThreadQueue, ASecondThreadHasItsOwnAnchorAndQueue) {
  std::atomic<HMQ> theirs{0};
  std::atomic<bool> ready{false};
  HAB mine = hab, other = 0;
  std::vector<QMSG> got;
  bool quitEnded = false, peekEmpty = false;
  std::thread t([&] {
    other = WinInitialize(0);
    HMQ q = WinCreateMsgQueue(other, 0);
    // The handle is stored before the flag is raised, so the first thread cannot see ready without
    // a queue to post to.
    theirs = q;
    ready = true;
    QMSG m;
    while (WinGetMsg(other, &m, 0, 0, 0)) got.push_back(m);
    // WinGetMsg returns false for WM_QUIT but still fills in the message. That is why got ends up
    // with two messages, not three.
    quitEnded = m.msg == WM_QUIT;
    peekEmpty = !WinPeekMsg(other, &m, 0, 0, 0, PM_REMOVE);
    WinDestroyMsgQueue(q);
    WinTerminate(other);
  });
  while (!ready) std::this_thread::sleep_for(milliseconds(1));
  EXPECT_TRUE(WinPostQueueMsg(theirs, kPing, 1, 2));
  EXPECT_TRUE(WinPostQueueMsg(theirs, kPing, 3, 4));
  EXPECT_TRUE(WinPostQueueMsg(theirs, WM_QUIT, 0, 0));
  t.join();
  EXPECT_NE(other, 0u);
  EXPECT_NE(other, mine);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].mp1, 1u);
  EXPECT_EQ(got[1].mp2, 4u);
  EXPECT_TRUE(quitEnded);
  EXPECT_TRUE(peekEmpty);
  // Its end left the window system running, and its queue is gone.
  EXPECT_FALSE(WinPostQueueMsg(theirs, kPing, 0, 0));
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  Only({kPing});
  EXPECT_TRUE(WinPostMsg(w, kPing, 5, 6));
  Drain();
  EXPECT_EQ(Take().size(), 1u);
  // The first thread cannot read another's queue, nor end its anchor.
  QMSG m;
  EXPECT_FALSE(WinPeekMsg(other, &m, 0, 0, 0, PM_REMOVE));
  EXPECT_FALSE(WinTerminate(other));
}

TEST_F(ThreadQueue, PostsFromTheSecondThreadReachTheWindow) {
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  Only({kPing});
  std::thread t([w] {
    HAB h = WinInitialize(0);
    HMQ q = WinCreateMsgQueue(h, 0);
    // The first parameter carries the number of the post, which lets the check at the end see both
    // a lost message and a changed order.
    for (int i = 0; i < 50; i++) WinPostMsg(w, kPing, (MPARAM)i, 0);
    WinDestroyMsgQueue(q);
    WinTerminate(h);
  });
  // With the thread ended, all 50 posts have been made before the queue is drained. Destroying the
  // sender's own queue must not take back what it posted to a window of the first thread.
  t.join();
  Drain();
  std::vector<MsgRow> rows = Take();
  ASSERT_EQ(rows.size(), 50u);
  for (size_t i = 0; i < rows.size(); i++) EXPECT_EQ(rows[i].mp1, (MPARAM)i) << "in order";
}

TEST_F(ThreadQueue, AMessageBoxOnTheSecondThreadIsRefusedButItsTextIsKept) {
  char path[] = "/tmp/qarbox_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  // Only the name of the new file is needed; the message box code opens it by that name.
  close(fd);
  // The environment is shared by all threads, so it is set before the second one starts and
  // restored after it has ended.
  setenv("QAR_DEBUG_OUTPUT", path, 1);
  USHORT answer = 0;
  ULONG error = 0;
  std::thread t([&] {
    answer = WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Something broke", "Oops", 0, MB_OK);
    // The error is asked for on the thread that made the refused call, before that thread ends.
    error = WinGetLastError(0);
  });
  t.join();
  unsetenv("QAR_DEBUG_OUTPUT");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  unlink(path);
  EXPECT_EQ(answer, MBID_ERROR);
  EXPECT_EQ(error, (ULONG)PMERR_WRONG_THREAD);
  // The title comes first, then a colon and the text, so the message is not lost although no box
  // was shown.
  EXPECT_EQ(text.str(), "Oops: Something broke\n");
}

}  // namespace
