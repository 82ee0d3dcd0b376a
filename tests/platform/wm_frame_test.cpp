// Frames: parts by id, geometry that adds up with the system values, the
// frame procedure's defaults, frame scroll bars.
#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/internal/wm_auto.h"
#include "wm_fixture.h"

namespace {
class FrameTest : public WmTest {};

LONG Sv(SHORT i) { return WinQuerySysValue(HWND_DESKTOP, i); }

struct FrameCase {
  const char *name;
  ULONG fcf;
  bool child;  // a frame inside a client window
};

// The client size a frame of this size must have: what the toolkit
// subtracts (title bar, border; scroll bars overlap the border by the thin
// border width).
void ExpectedClient(ULONG fcf, LONG cx, LONG cy, LONG *ccx, LONG *ccy) {
  LONG b = (fcf & FCF_SIZEBORDER)  ? Sv(SV_CXSIZEBORDER)
           : (fcf & FCF_DLGBORDER) ? Sv(SV_CXDLGFRAME)
           : (fcf & FCF_BORDER)    ? Sv(SV_CXBORDER)
                                   : 0;
  LONG thin = b < Sv(SV_CXBORDER) ? b : Sv(SV_CXBORDER);
  *ccx = cx - 2 * b - ((fcf & FCF_VERTSCROLL) ? Sv(SV_CXVSCROLL) - thin : 0);
  *ccy = cy - 2 * b - ((fcf & FCF_TITLEBAR) ? Sv(SV_CYTITLEBAR) : 0) -
         ((fcf & FCF_HORZSCROLL) ? Sv(SV_CYHSCROLL) - thin : 0);
}

const FrameCase kFrames[] = {
    {"document with sizing border and scroll bars",
     FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_SIZEBORDER | FCF_VERTSCROLL | FCF_HORZSCROLL,
     true},
    {"document with thin border", FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER, true},
    {"bordered without title bar", FCF_BORDER | FCF_VERTSCROLL, true},
    {"dialog border", FCF_DLGBORDER, true},
    {"borderless", FCF_NOBORDER | FCF_HORZSCROLL, true},
    {"top-level with sizing border", FCF_TITLEBAR | FCF_SIZEBORDER | FCF_VERTSCROLL, false},
};

// The client's Qt widget must really be where the frame says, so that
// whatever the toolkit places in it lands where asked.
TEST_F(FrameTest, ClientGeometryAddsUpWithTheSystemValues) {
  HWND host = Window(HWND_DESKTOP, 0, 0, 600, 500);
  for (const FrameCase &c : kFrames) {
    SCOPED_TRACE(c.name);
    ULONG fcf = c.fcf;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(c.child ? host : HWND_DESKTOP, WS_VISIBLE, &fcf, kRecClass, "F",
                                    0, 0, 1, &client);
    ASSERT_NE(frame, 0u);
    ASSERT_TRUE(WinSetWindowPos(frame, 0, 20, 30, 300, 200, SWP_MOVE | SWP_SIZE));
    Settle();
    LONG ccx, ccy;
    ExpectedClient(c.fcf, 300, 200, &ccx, &ccy);
    SWP s;
    ASSERT_TRUE(WinQueryWindowPos(client, &s));
    EXPECT_EQ(s.cx, ccx);
    EXPECT_EQ(s.cy, ccy);
    QWidget *cw = PmWindowWidget(client);
    ASSERT_NE(cw, nullptr);
    EXPECT_EQ(cw->size(), QSize(int(ccx), int(ccy)));
    if (c.child) {
      // The client's top-left pixel on the host's widget: x = frame x +
      // client x, top-down y = host height - (frame y + client y + client cy).
      QPoint at = cw->mapTo(PmWindowWidget(host), QPoint(0, 0));
      EXPECT_EQ(at, QPoint(int(20 + s.x), int(500 - (30 + s.y + s.cy))));
    }
    WinDestroyWindow(frame);
  }
}

TEST_F(FrameTest, PartsHaveTheirIds) {
  ULONG fcf =
      FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_SIZEBORDER | FCF_VERTSCROLL | FCF_HORZSCROLL;
  HWND client = 0;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, kRecClass, "Parts", 0, 0, 1, &client);
  ASSERT_NE(frame, 0u);
  EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
  for (USHORT id : {FID_TITLEBAR, FID_SYSMENU, FID_MINMAX, FID_VERTSCROLL, FID_HORZSCROLL}) {
    HWND part = WinWindowFromID(frame, id);
    EXPECT_NE(part, 0u) << std::hex << id;
    EXPECT_EQ(WinQueryWindow(part, QW_PARENT, FALSE), frame);
  }
  EXPECT_EQ(WinWindowFromID(frame, FID_MENU), 0u);  // none asked for
  char title[16];
  WinQueryWindowText(frame, sizeof title, title);
  EXPECT_STREQ(title, "Parts");
  EXPECT_EQ(fcf & (FCF_TITLEBAR | FCF_VERTSCROLL), FCF_TITLEBAR | FCF_VERTSCROLL);
}

TEST_F(FrameTest, MissingResourcesAreNotReportedAsMade) {
  ULONG fcf = FCF_TITLEBAR | FCF_MENU | FCF_ACCELTABLE;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, kRecClass, "", 0, 0, 4321, nullptr);
  ASSERT_NE(frame, 0u);
  EXPECT_EQ(fcf, ULONG(FCF_TITLEBAR));
}

// The desktop's close request becomes SC_CLOSE to the frame, which posts
// WM_CLOSE to the client; commands and help go on to the client.
TEST_F(FrameTest, CloseRequestAndCommandsReachTheClient) {
  ULONG fcf = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER;
  HWND client = 0;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, kRecClass, "", 0, 0, 1, &client);
  Settle();
  Only({WM_CLOSE, WM_COMMAND, WM_HELP});
  QCloseEvent close;
  QApplication::sendEvent(PmWindowWidget(frame), &close);
  EXPECT_FALSE(close.isAccepted());
  Settle();
  EXPECT_TRUE(PmWindowWidget(frame)->isVisible());
  WinPostMsg(frame, WM_COMMAND, 261, MPFROM2SHORT(CMDSRC_MENU, FALSE));
  WinSendMsg(frame, WM_HELP, 5, 0);
  Drain();
  const std::vector<MsgRow> want = {
      {client, WM_CLOSE, true, 0, 0},
      {client, WM_HELP, false, 5, 0},
      {client, WM_COMMAND, false, 261, MPFROM2SHORT(CMDSRC_MENU, FALSE)},
  };
  EXPECT_EQ(Take(), want);
  EXPECT_TRUE(WinIsWindow(hab, frame));  // WM_CLOSE itself destroys nothing
}

TEST_F(FrameTest, ScrollBarMessages) {
  ULONG fcf = FCF_TITLEBAR | FCF_VERTSCROLL;
  HWND client = 0;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, kRecClass, "", 0, 0, 1, &client);
  HWND sb = WinWindowFromID(frame, FID_VERTSCROLL);
  ASSERT_TRUE(WinSendMsg(sb, SBM_SETSCROLLBAR, 5, MPFROM2SHORT(0, 100)));
  EXPECT_EQ(WinSendMsg(sb, SBM_QUERYPOS, 0, 0), 5u);
  EXPECT_EQ(WinSendMsg(sb, SBM_QUERYRANGE, 0, 0), MPFROM2SHORT(0, 100));
  WinSendMsg(sb, SBM_SETPOS, 500, 0);
  EXPECT_EQ(WinSendMsg(sb, SBM_QUERYPOS, 0, 0), 100u);  // kept inside the range
  QScrollBar *q = qobject_cast<QScrollBar *>(PmWindowWidget(sb));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->maximum(), 100);
  EXPECT_EQ(q->value(), 100);
}

void Mouse(QWidget *w, QEvent::Type t, QPoint p, Qt::MouseButtons bs) {
  QMouseEvent e(t, QPointF(p), QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, bs,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A click on the lower arrow is a line down; dragging the thumb gives a
// track per move and the final position at release; each ends with
// SB_ENDSCROLL.  All of them reach the client through the frame.
TEST_F(FrameTest, ScrollBarInputBecomesNotifications) {
  ULONG fcf = FCF_TITLEBAR | FCF_VERTSCROLL | FCF_SIZEBORDER;
  HWND client = 0;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, kRecClass, "", 0, 0, 1, &client);
  WinSetWindowPos(frame, 0, 0, 0, 200, 300, SWP_MOVE | SWP_SIZE);
  HWND sb = WinWindowFromID(frame, FID_VERTSCROLL);
  WinSendMsg(sb, SBM_SETSCROLLBAR, 0, MPFROM2SHORT(0, 100));
  Settle();
  QWidget *q = PmWindowWidget(sb);
  Only({WM_VSCROLL});
  QPoint arrow(q->width() / 2, q->height() - 3);
  Mouse(q, QEvent::MouseButtonPress, arrow, Qt::LeftButton);
  Settle();
  Mouse(q, QEvent::MouseButtonRelease, arrow, Qt::NoButton);
  Settle();
  std::vector<MsgRow> got = Take();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0],
            (MsgRow{client, WM_VSCROLL, false, FID_VERTSCROLL, MPFROM2SHORT(0, SB_LINEDOWN)}));
  EXPECT_EQ(SHORT2FROMMP(got[1].mp2), SB_ENDSCROLL);
  EXPECT_EQ(WinSendMsg(sb, SBM_QUERYPOS, 0, 0), 0u);  // the owner moves the thumb

  QScrollBar *bar = qobject_cast<QScrollBar *>(q);
  QPoint thumb(q->width() / 2, q->width() + 3);  // just below the upper arrow
  Mouse(q, QEvent::MouseButtonPress, thumb, Qt::LeftButton);
  Settle();
  Mouse(q, QEvent::MouseMove, thumb + QPoint(0, 40), Qt::LeftButton);
  Settle();
  Mouse(q, QEvent::MouseMove, thumb + QPoint(0, 80), Qt::LeftButton);
  Settle();
  Mouse(q, QEvent::MouseButtonRelease, thumb + QPoint(0, 80), Qt::NoButton);
  Settle();
  got = Take();
  std::vector<USHORT> codes;
  for (const MsgRow &r : got) codes.push_back(SHORT2FROMMP(r.mp2));
  const std::vector<USHORT> want = {SB_SLIDERTRACK, SB_SLIDERTRACK, SB_SLIDERPOSITION,
                                    SB_ENDSCROLL};
  EXPECT_EQ(codes, want);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_GT(SHORT1FROMMP(got[1].mp2), SHORT1FROMMP(got[0].mp2));
  EXPECT_EQ(SHORT1FROMMP(got[2].mp2), SHORT1FROMMP(got[1].mp2));
  EXPECT_EQ(SHORT1FROMMP(got[2].mp2), bar->sliderPosition());
}
}  // namespace

namespace {
// Nothing of the layer's own covers a child frame's title bar or border:
// every visible child widget lies inside the frame's contents, apart from
// the scroll bars' overlap of the border.
TEST_F(FrameTest, PartsLeaveTheTitleBarUncovered) {
  HWND host = Window(HWND_DESKTOP, 0, 0, 600, 500);
  ULONG fcf = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_SIZEBORDER | FCF_VERTSCROLL;
  HWND client = 0;
  HWND frame = WinCreateStdWindow(host, WS_VISIBLE, &fcf, kRecClass, "F", 0, 0, 1, &client);
  WinSetWindowPos(frame, 0, 10, 10, 300, 200, SWP_MOVE | SWP_SIZE);
  Settle();
  QWidget *f = PmWindowWidget(frame);
  ASSERT_NE(f, nullptr);
  int top = int(WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) +
                WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER));
  EXPECT_EQ(f->contentsMargins().top(), top);
  for (QWidget *c : f->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
    if (c->isVisible() && !c->isWindow()) {
      EXPECT_GE(c->geometry().top(), top) << c->metaObject()->className();
    }
  }
}

// Keys with Control that Qt's sub-window binds to its system menu (close,
// restore, move, size, minimise, maximise).  A document frame has no keys of
// its own: each must reach the client as WM_CHAR and leave the frame as it
// was, so only the accelerator tables act on keys.
TEST_F(FrameTest, DocumentFramesTakeNoKeysOfTheirOwn) {
  const struct {
    const char *name;
    int key;
    const char *text;
  } keys[] = {
      {"Ctrl+W", Qt::Key_W, "w"},    {"Ctrl+F4", Qt::Key_F4, ""}, {"Ctrl+F5", Qt::Key_F5, ""},
      {"Ctrl+F7", Qt::Key_F7, ""},   {"Ctrl+F8", Qt::Key_F8, ""}, {"Ctrl+F9", Qt::Key_F9, ""},
      {"Ctrl+F10", Qt::Key_F10, ""},
  };
  HWND host = Window(HWND_DESKTOP, 0, 0, 600, 500);
  ULONG fcf = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_SIZEBORDER;
  HWND client = 0;
  HWND frame = WinCreateStdWindow(host, WS_VISIBLE, &fcf, kRecClass, "Doc", 0, 0, 1, &client);
  ASSERT_NE(frame, 0u);
  ASSERT_TRUE(WinSetWindowPos(frame, 0, 20, 30, 300, 200, SWP_MOVE | SWP_SIZE));
  Settle();
  WinSetFocus(HWND_DESKTOP, client);
  Settle();
  QWidget *sub = PmWindowWidget(frame);
  ASSERT_NE(sub, nullptr);
  const QRect before = sub->geometry();
  Only({WM_CHAR, WM_CLOSE, WM_SYSCOMMAND});
  for (const auto &k : keys) {
    SCOPED_TRACE(k.name);
    QKeyEvent press(QEvent::KeyPress, k.key, Qt::ControlModifier, QString::fromLatin1(k.text));
    QApplication::sendEvent(PmWindowWidget(client), &press);
    Settle();
    std::vector<MsgRow> got = Take();
    ASSERT_EQ(got.size(), 1u) << "the key alone reaches the program";
    EXPECT_EQ(got[0].hwnd, client);
    EXPECT_EQ(got[0].msg, WM_CHAR);
    ASSERT_TRUE(WinIsWindow(hab, frame));
    EXPECT_TRUE(sub->isVisible());
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), before);
  }
}
}  // namespace
