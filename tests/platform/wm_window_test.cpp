// Windows: creation and destruction messages, stale handles, subclassing,
// relations and z-order, window words, class registration.
#include "wm_fixture.h"

namespace {
// Checks the life of a window from creation to stale handle, along with its relations, stored
// words, text and class. Tests create windows of the recording class, act on them, and compare
// either the log that Take returns or the values the query calls give. Where a call must fail,
// several tests also read the last error, which has to happen before another call can replace it.
// Take also empties the log, so it is called before a step whose messages are to be checked alone.
class WindowTest : public WmTest {};

TEST_F(WindowTest, CreateSendsCreateThenSize) {
  Only({WM_CREATE, WM_SIZE});
  HWND w = Window(HWND_OBJECT, 1, 2, 30, 40, 5);
  ASSERT_NE(w, 0u);
  std::vector<MsgRow> got = Take();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].msg, WM_CREATE);
  // The log is read after creation has returned, so the pointer is only compared with null and not
  // followed.
  const PMCREATESTRUCT *cs = (const PMCREATESTRUCT *)got[0].mp2;
  EXPECT_NE(cs, nullptr);
  // The second parameter packs the new width and height, 30 and 40; the first, the old size, is 0
  // for a new window.
  EXPECT_EQ(got[1], (MsgRow{w, WM_SIZE, false, 0, MPFROM2SHORT(30, 40)}));
  EXPECT_EQ(WinQueryWindowUShort(w, QWS_ID), 5);
}

TEST_F(WindowTest, RefusedCreationGivesNoWindow) {
  // Makes the recording procedure answer WM_CREATE with TRUE, which in this interface refuses the
  // window; FALSE lets creation go on.
  wmCreateAnswer = TRUE;
  EXPECT_EQ(Window(HWND_OBJECT, 0, 0, 10, 10), 0u);
  EXPECT_EQ(WinGetLastError(hab), ULONG(PMERR_CREATE_REFUSED));
}

// WM_DESTROY reaches the window before its children; afterwards every
// handle of the tree is stale.
TEST_F(WindowTest, DestroyParentThenChildrenAndHandlesGoStale) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 100, 100);
  HWND a = Window(top, 0, 0, 10, 10), b = Window(top, 20, 0, 10, 10);
  // The grandchild shows how far the order goes: aa gets its WM_DESTROY after its own parent a.
  HWND aa = Window(a, 0, 0, 5, 5);
  Only({WM_DESTROY});
  ASSERT_TRUE(WinDestroyWindow(top));
  // Children front to back: b was created last, so it is in front.
  const std::vector<MsgRow> want = {
      {top, WM_DESTROY, false, 0, 0},
      {b, WM_DESTROY, false, 0, 0},
      {a, WM_DESTROY, false, 0, 0},
      {aa, WM_DESTROY, false, 0, 0},
  };
  EXPECT_EQ(Take(), want);
  for (HWND h : {top, a, b, aa}) EXPECT_FALSE(WinIsWindow(hab, h));
  EXPECT_FALSE(WinShowWindow(a, TRUE));
  EXPECT_EQ(WinGetLastError(hab), ULONG(PMERR_INVALID_HWND));
  HWND again = Window(HWND_OBJECT, 0, 0, 0, 0);  // may reuse a slot, never a handle
  for (HWND h : {top, a, b, aa}) EXPECT_NE(again, h);
}

// A subclass that handles one message and passes the rest to the class
// procedure, which the log sees.
PFNWP g_saved = nullptr;
int g_subclassSeen = 0;
// Message WM_USER + 1 is answered here with 77 and never reaches g_saved, so it leaves no row in
// the log. g_saved must hold the former procedure before other messages arrive, since they are
// passed on through it.
MRESULT Subclass(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_USER + 1) {
    g_subclassSeen++;
    return 77;
  }
  return g_saved(hwnd, msg, mp1, mp2);
}

TEST_F(WindowTest, SubclassChainCallsThroughToTheClassProcedure) {
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  g_subclassSeen = 0;
  g_saved = WinSubclassWindow(w, Subclass);
  EXPECT_EQ(g_saved, RecordingProc);
  // Subclassing changes this one window; the class keeps its procedure, so windows created later
  // are not affected.
  EXPECT_EQ(WinQueryClassProc(hab, kRecClass), RecordingProc);
  Take();
  EXPECT_EQ(WinSendMsg(w, WM_USER + 1, 0, 0), 77u);
  WinSendMsg(w, WM_USER + 2, 8, 9);
  EXPECT_EQ(g_subclassSeen, 1);
  const std::vector<MsgRow> want = {{w, WM_USER + 2, false, 8, 9}};
  EXPECT_EQ(Take(), want);
}

TEST_F(WindowTest, FrameClassProcedureCanBeSubclassed) {
  PFNWP frameProc = WinQueryClassProc(hab, WC_FRAME);
  ASSERT_NE(frameProc, nullptr);
  ULONG fcf = FCF_TITLEBAR | FCF_SIZEBORDER;
  HWND client = 0;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, kRecClass, "T", 0, 0, 1, &client);
  ASSERT_NE(frame, 0u);
  // The value returned is the procedure that was replaced. Its equality with the queried one shows
  // that a frame runs the class procedure directly, so a program can save it and call through to
  // it.
  EXPECT_EQ(WinSubclassWindow(frame, RecordingProc), frameProc);
}

TEST_F(WindowTest, RelationsAndZOrder) {
  HWND p = Window(HWND_DESKTOP, 0, 0, 100, 100);
  HWND a = Window(p, 0, 0, 10, 10, 1), b = Window(p, 0, 0, 10, 10, 2),
       c = Window(p, 0, 0, 10, 10, 3);
  // Each new sibling goes in front, so the order starts as c, b, a. QW_NEXT steps towards the back
  // and QW_PREV towards the front.
  EXPECT_EQ(WinQueryWindow(p, QW_TOP, FALSE), c);
  EXPECT_EQ(WinQueryWindow(p, QW_BOTTOM, FALSE), a);
  EXPECT_EQ(WinQueryWindow(c, QW_NEXT, FALSE), b);
  EXPECT_EQ(WinQueryWindow(a, QW_PREV, FALSE), b);
  EXPECT_EQ(WinQueryWindow(a, QW_PARENT, FALSE), p);
  EXPECT_EQ(WinWindowFromID(p, 2), b);
  // Moving a to the top turns c, b, a into a, c, b; moving c to the bottom then gives a, b, c.
  // Only SWP_ZORDER is set, so the zero position and size are ignored.
  ASSERT_TRUE(WinSetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER));
  ASSERT_TRUE(WinSetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_ZORDER));
  std::vector<HWND> order;
  HENUM e = WinBeginEnumWindows(p);
  for (HWND h = WinGetNextWindow(e); h; h = WinGetNextWindow(e)) order.push_back(h);
  WinEndEnumWindows(e);
  EXPECT_EQ(order, (std::vector<HWND>{a, b, c}));
  EXPECT_TRUE(WinSetOwner(b, a));
  EXPECT_EQ(WinQueryWindow(b, QW_OWNER, FALSE), a);
  // b is already owned by a, so making b the owner of a would close a circle; the call has to
  // refuse it.
  EXPECT_FALSE(WinSetOwner(a, b));  // a loop
}

TEST_F(WindowTest, WindowWordsAndStyle) {
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  // The class has 8 bytes of window words. A ULONG at offset 4 fills bytes 4 to 7 exactly and the
  // USHORT at 0 uses bytes 0 and 1, so they do not overlap. A ULONG at 6 would need bytes 6 to 9
  // and is refused.
  EXPECT_TRUE(WinSetWindowULong(w, 4, 0xDEADBEEF));
  EXPECT_EQ(WinQueryWindowULong(w, 4), 0xDEADBEEFu);
  EXPECT_TRUE(WinSetWindowUShort(w, 0, 0x1234));
  EXPECT_EQ(WinQueryWindowUShort(w, 0), 0x1234);
  EXPECT_FALSE(WinSetWindowULong(w, 6, 1));  // past the 8 bytes
  EXPECT_EQ(WinGetLastError(hab), ULONG(PMERR_INVALID_PARAMETER));
  // Asked visible, but object windows are never shown.
  EXPECT_TRUE(WinQueryWindowULong(w, QWL_STYLE) & WS_VISIBLE);
  EXPECT_FALSE(WinIsWindowVisible(w));
}

TEST_F(WindowTest, ClassRegistrationErrors) {
  EXPECT_FALSE(WinRegisterClass(hab, WC_FRAME, RecordingProc, 0, 0));
  EXPECT_EQ(WinGetLastError(hab), ULONG(PMERR_CLASS_EXISTS));
  // A class without a window procedure cannot be registered.
  EXPECT_FALSE(WinRegisterClass(hab, "x", nullptr, 0, 0));
  EXPECT_EQ(WinCreateWindow(HWND_OBJECT, "NoSuchClass", "", 0, 0, 0, 0, 0, 0, HWND_TOP, 0, nullptr,
                            nullptr),
            0u);
  // The error block holds a text besides the code, and the text must name the class that was not
  // found. The caller gives the block back with WinFreeErrorInfo, so the text is checked before
  // that.
  ERRINFO *e = WinGetErrorInfo(hab);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->code, ULONG(PMERR_INVALID_CLASS));
  EXPECT_NE(std::string(e->text).find("NoSuchClass"), std::string::npos);
  EXPECT_TRUE(WinFreeErrorInfo(e));
  char name[32];
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  // The length returned leaves out the terminating zero, as strlen does.
  EXPECT_EQ(WinQueryClassName(w, sizeof name, name), SHORT(strlen(kRecClass)));
  EXPECT_STREQ(name, kRecClass);
}

TEST_F(WindowTest, TextsRoundTrip) {
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  ASSERT_TRUE(WinSetWindowText(w, "Caf\x82 au lait"));
  char buf[8];
  // A buffer of 8 holds 7 characters and the zero, so the text is cut after "au". The full length
  // stays 12, with \x82 counting as one character.
  EXPECT_EQ(WinQueryWindowText(w, sizeof buf, buf), 7);
  EXPECT_STREQ(buf, "Caf\x82 au");
  EXPECT_EQ(WinQueryWindowTextLength(w), 12);
}
}  // namespace
