// The window manager's clipboard and atom table: atoms shared by name and
// counted, the calls that need the clipboard open, what it takes over and
// frees, and data surviving the window system's restart on the desktop.
#include <gtest/gtest.h>

#include <string.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/pmclip.h"
#include "platform/pmdos.h"
#include "platform/pmgpi.h"
#include "wm_fixture.h"

namespace {

// Checks the atom table and the clipboard calls against two witnesses: DosSizeSeg tells whether a
// memory segment still exists, and Qt's clipboard shows what the desktop received. Data goes in
// between WinOpenClipbrd and WinCloseClipbrd. A segment that WinSetClipbrdData accepts is the
// clipboard's to free, while a refused one stays with the test, which frees it itself.
class ClipTest : public WmTest {
 protected:
  HATOMTBL tbl = 0;
  void SetUp() override {
    WmTest::SetUp();
    tbl = WinQuerySystemAtomTable();
    // The desktop's clipboard outlives a single test, so it is cleared to keep one test's data out
    // of the next.
    QGuiApplication::clipboard()->clear();
  }
  // A segment holding text and its NUL.
  static void *Segment(const char *text) {
    void *seg = nullptr;
    EXPECT_EQ(DosAllocSeg((USHORT)(strlen(text) + 1), &seg, SEG_GIVEABLE), DOSERR_NONE);
    memcpy(seg, text, strlen(text) + 1);
    return seg;
  }
};

TEST_F(ClipTest, AtomsAreSharedByNameAndCounted) {
  ATOM a = WinAddAtom(tbl, "QARD");
  ASSERT_GE(a, 0xC000);
  // Adding the name again returns the same atom and counts a second use, which is why two deletes
  // are needed below; WinFindAtom adds none.
  EXPECT_EQ(WinAddAtom(tbl, "QARD"), a);
  EXPECT_NE(WinAddAtom(tbl, "qard"), a);  // exact bytes
  EXPECT_EQ(WinFindAtom(tbl, "QARD"), a);
  char buf[8];
  EXPECT_EQ(WinQueryAtomName(tbl, a, buf, sizeof buf), 4);
  EXPECT_STREQ(buf, "QARD");
  // Three bytes hold "QA" and the NUL, yet the result is the full name length, 4, so a caller can
  // tell that the name was cut.
  EXPECT_EQ(WinQueryAtomName(tbl, a, buf, 3), 4);  // cut to the buffer
  EXPECT_STREQ(buf, "QA");
  EXPECT_EQ(WinDeleteAtom(tbl, a), a);  // one use left
  // The last use is gone with this call, and the result is 0 instead of the atom.
  EXPECT_EQ(WinDeleteAtom(tbl, a), 0);
  EXPECT_EQ(WinFindAtom(tbl, "QARD"), 0);
}

TEST_F(ClipTest, BadAtomNamesAndTablesAreRefused) {
  // One byte over the limit: the test ends by adding a name of 255 bytes, which is accepted.
  std::string long_name(256, 'x');
  struct {
    HATOMTBL tbl;
    const char *name;
    ULONG code;
  } rows[] = {{tbl, nullptr, PMERR_INVALID_ATOM_NAME},
              {tbl, "", PMERR_INVALID_ATOM_NAME},
              {tbl, long_name.c_str(), PMERR_INVALID_ATOM_NAME},
              {tbl + 1, "A", PMERR_INVALID_ATOM_TABLE}};
  for (const auto &r : rows) {
    EXPECT_EQ(WinAddAtom(r.tbl, r.name), 0);
    EXPECT_EQ(WinGetLastError(hab), r.code);
  }
  EXPECT_NE(WinAddAtom(tbl, std::string(255, 'x').c_str()), 0);
}

TEST_F(ClipTest, CallsThatNeedItOpenFailWhenClosed) {
  void *seg = Segment("x");
  EXPECT_FALSE(WinEmptyClipbrd(hab));
  EXPECT_EQ(WinGetLastError(hab), (ULONG)PMERR_CLIPBOARD_NOT_OPEN);
  EXPECT_FALSE(WinSetClipbrdData(hab, (uintptr_t)seg, CF_TEXT, CFI_SELECTOR));
  EXPECT_EQ(WinQueryClipbrdData(hab, CF_TEXT), 0u);
  EXPECT_FALSE(WinCloseClipbrd(hab));
  ASSERT_TRUE(WinOpenClipbrd(hab));
  // Opening does not nest: a second open fails even from the same caller, and one close is enough
  // afterwards.
  EXPECT_FALSE(WinOpenClipbrd(hab));
  EXPECT_EQ(WinGetLastError(hab), (ULONG)PMERR_CLIPBOARD_IN_USE);
  EXPECT_TRUE(WinCloseClipbrd(hab));
  DosFreeSeg(seg);  // never taken over
}

TEST_F(ClipTest, DataThatDoesNotFitItsFormatIsNotTakenOver) {
  void *seg = Segment("x");
  ASSERT_TRUE(WinOpenClipbrd(hab));
  EXPECT_FALSE(WinSetClipbrdData(hab, (uintptr_t)seg, CF_BITMAP, CFI_HANDLE));  // no bitmap
  EXPECT_FALSE(WinSetClipbrdData(hab, (uintptr_t)seg, CF_TEXT, CFI_HANDLE));    // wrong way
  EXPECT_FALSE(WinSetClipbrdData(hab, (uintptr_t)seg, 0xBEEF, CFI_SELECTOR));   // no such atom
  // The error belongs to the call just before it, the one with the unknown format; the two earlier
  // refusals are checked by their result only.
  EXPECT_EQ(WinGetLastError(hab), (ULONG)PMERR_INVALID_FORMAT);
  int local = 0;
  EXPECT_FALSE(WinSetClipbrdData(hab, (uintptr_t)&local, CF_TEXT, CFI_SELECTOR));  // no segment
  EXPECT_TRUE(WinCloseClipbrd(hab));
  ULONG size;
  EXPECT_EQ(DosSizeSeg(seg, &size), DOSERR_NONE);  // still the caller's
  DosFreeSeg(seg);
}

TEST_F(ClipTest, ReplacedDataIsFreedByTheClipboard) {
  void *first = Segment("first");
  void *second = Segment("second one");
  ASSERT_TRUE(WinOpenClipbrd(hab));
  ASSERT_TRUE(WinEmptyClipbrd(hab));
  ASSERT_TRUE(WinSetClipbrdData(hab, (uintptr_t)first, CF_TEXT, CFI_SELECTOR));
  ASSERT_TRUE(WinSetClipbrdData(hab, (uintptr_t)second, CF_TEXT, CFI_SELECTOR));
  ULONG size;
  // The old segment is freed as soon as the new one replaces it, while the clipboard is still
  // open, so a caller must not touch a pointer it has handed over.
  EXPECT_EQ(DosSizeSeg(first, &size), DOSERR_INVALID_SEGMENT);
  // The query returns the very segment that was set, not a copy.
  EXPECT_EQ(WinQueryClipbrdData(hab, CF_TEXT), (uintptr_t)second);
  USHORT info = 0;
  EXPECT_TRUE(WinQueryClipbrdFmtInfo(hab, CF_TEXT, &info));
  EXPECT_EQ(info, CFI_SELECTOR);
  EXPECT_FALSE(WinQueryClipbrdFmtInfo(hab, CF_BITMAP, &info));
  EXPECT_TRUE(WinCloseClipbrd(hab));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "second one");
  // Emptying frees it too.
  ASSERT_TRUE(WinOpenClipbrd(hab));
  ASSERT_TRUE(WinEmptyClipbrd(hab));
  EXPECT_EQ(DosSizeSeg(second, &size), DOSERR_INVALID_SEGMENT);
  EXPECT_TRUE(WinCloseClipbrd(hab));
}

TEST_F(ClipTest, BitmapFromTheDesktopBelongsToTheClipboardUntilClose) {
  QImage img(3, 2, QImage::Format_RGB32);
  img.fill(qRgb(10, 20, 30));
  QGuiApplication::clipboard()->setImage(img);
  ASSERT_TRUE(WinOpenClipbrd(hab));
  HBITMAP bm = (HBITMAP)WinQueryClipbrdData(hab, CF_BITMAP);
  ASSERT_NE(bm, 0u);
  EXPECT_EQ(WinQueryClipbrdData(hab, CF_BITMAP), bm);  // read once per opening
  BITMAPINFOHEADER hdr{};
  ASSERT_TRUE(GpiQueryBitmapParameters(bm, &hdr));
  EXPECT_EQ(hdr.cx, 3);
  EXPECT_EQ(hdr.cy, 2);
  // The bitmap made from the desktop's image has 24 bits per pixel, although the QImage stores 32.
  EXPECT_EQ(hdr.cBitCount, 24);
  EXPECT_TRUE(WinCloseClipbrd(hab));
  // Closing deletes the bitmap, so a caller that wants to keep the picture must copy it before
  // WinCloseClipbrd.
  EXPECT_FALSE(GpiQueryBitmapParameters(bm, &hdr));
}

TEST_F(ClipTest, TheDesktopKeepsTheDataAfterTheWindowSystemEnds) {
  ASSERT_TRUE(WinOpenClipbrd(hab));
  ASSERT_TRUE(WinEmptyClipbrd(hab));
  // The segment is not kept in a variable because success passes it to the clipboard.
  ASSERT_TRUE(WinSetClipbrdData(hab, (uintptr_t)Segment("kept"), CF_TEXT, CFI_SELECTOR));
  ASSERT_TRUE(WinCloseClipbrd(hab));
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  // The fixture's handles ended with the old window system, so both are replaced before they are
  // used again.
  hab = WinInitialize(0);
  hmq = WinCreateMsgQueue(hab, 0);
  // Asking for a format works without opening the clipboard, and the info pointer may be null when
  // only its presence matters.
  EXPECT_TRUE(WinQueryClipbrdFmtInfo(hab, CF_TEXT, nullptr));
}

}  // namespace
