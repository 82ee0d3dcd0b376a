// The window manager's private records: window classes, windows, frames,
// timers, the message queue state, and the functions the files of
// platform/win and platform/qt call on each other.
#ifndef PM_WIN_WM_H
#define PM_WIN_WM_H

#include <QElapsedTimer>
#include <QPointer>
#include <QRegion>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/internal/surface.h"
#include "platform/pmwin.h"

class QWidget;
class QEvent;

// What a window is realised as; system classes carry their own kind.
enum WmKind : uint8_t {
  WK_CLIENT,     // a program class: backing image shown by a client widget
  WK_FRAME,      // WC_FRAME
  WK_SCROLLBAR,  // WC_SCROLLBAR
  WK_MENU,       // WC_MENU
  WK_STATIC,     // WC_STATIC
  WK_TITLEBAR,   // WC_TITLEBAR: drawn by the frame's widget
  WK_MINMAX,     // the min/max part: drawn by the frame's widget
};

struct WmClass {
  std::string name;
  PFNWP proc = nullptr;
  ULONG style = 0;
  USHORT cbData = 0;
  WmKind kind = WK_CLIENT;
  bool system = false;
};

struct WmMenu;

// Frame state: the parts asked for and the accelerator table.
struct WmFrame {
  ULONG fcf = 0;       // FCF_ parts of the frame
  HACCEL accel = 0;    // its accelerator table, or 0
  HWND menu = 0;       // the current menu bar window (FID_MENU)
  HWND focusSave = 0;  // focus window to give back when the frame is activated again
  bool minimized = false, maximized = false;
};

// Scroll-bar state: the range and the thumb the owner set.
struct WmScroll {
  SHORT pos = 0, first = 0, last = 0;
  bool acted = false;  // a line/page action happened during the current press
};

struct WmWindow {
  HWND hwnd = 0;
  int cls = 0;  // index into the class table
  PFNWP proc = nullptr;
  HWND parent = 0, owner = 0;
  // Children front to back: first is the top of the z-order.
  HWND firstChild = 0, lastChild = 0, next = 0, prev = 0;
  USHORT id = 0;
  ULONG style = 0;
  LONG x = 0, y = 0, cx = 0, cy = 0;  // bottom-up in the parent's area
  std::string text;                   // code page 850
  std::vector<BYTE> words;            // window words (cbWindowData)
  bool destroying = false;
  QRegion invalid;               // invalid area, bottom-up window coordinates
  PmSurface *surface = nullptr;  // client windows only
  QPointer<QWidget> widget;      // the realising Qt widget, or null
  void *qtExtra = nullptr;       // the Qt side's own record (menus)
  WmFrame *frame = nullptr;
  WmScroll *sb = nullptr;
  WmMenu *menu = nullptr;
};

// A menu item as the menu window keeps it.
struct WmMenuItem {
  USHORT style = 0, attr = 0, id = 0;
  std::string text;  // code page 850, "~" before the mnemonic
  HWND submenu = 0;
};
struct WmMenu {
  std::vector<WmMenuItem> items;
};

struct WmTimer {
  HWND hwnd;
  USHORT id;
  ULONG timeout;  // ms
  qint64 due;     // ms since start
};

// A posted message; input from Qt may keep its original event so that a
// control's class procedure can give it back to the Qt widget.
struct WmPosted {
  QMSG q;
  std::shared_ptr<QEvent> original;  // null when none
};

struct WmAccelTable {
  HACCEL handle;
  std::vector<ACCEL> entries;
};

struct WmState {
  bool up = false;
  HAB hab = 0;
  HMQ hmq = 0;
  uint32_t habSerial = 0;
  QElapsedTimer clock;
  std::vector<WmClass> classes;
  std::vector<WmWindow *> windows;         // by slot; null = free
  std::vector<uint16_t> gens;              // generation per slot
  HWND desktopFirst = 0, desktopLast = 0;  // top-level windows, front to back
  HWND objectFirst = 0, objectLast = 0;    // object windows
  // Posted messages (any thread).
  std::mutex postLock;
  std::deque<WmPosted> posted;
  std::vector<WmTimer> timers;
  std::vector<HWND> paintList;  // windows that may have an invalid area
  QMSG current{};
  bool haveCurrent = false;
  QMSG lastGot{};
  std::shared_ptr<QEvent> lastGotOriginal;
  const QEvent *curOriginal = nullptr;  // the kept event of the message being dispatched
  POINTL pointer{0, 0};                 // last pointer position seen, screen bottom-up
  HWND focus = 0, active = 0, capture = 0;
  USHORT keyState[256]{};  // per virtual key: 0x8000 down, 1 toggled
  std::vector<WmAccelTable *> accels;
  HACCEL queueAccel = 0;
  uint32_t accelSerial = 0;
  void (*idleHook)(void) = nullptr;
  bool inIdle = false;
  USHORT (*msgBoxHook)(const char *, const char *, USHORT) = nullptr;
  bool shutdownCancelled = false;
  // Window enumerations.
  std::vector<std::vector<HWND>> enums;
  std::vector<bool> enumUsed;
};

extern WmState wm;

// ---- headless.cpp ------------------------------------------------------------
// In a headless process: hands the box's caption and text to the sink set
// by PmSetHeadless and answers true (the box is not shown); else false.
bool WmHeadlessBox(const char *caption, const char *text);
bool WmIsHeadless(void);  // PmSetHeadless was called

// ---- window.cpp ------------------------------------------------------------
WmWindow *WmGet(HWND hwnd);                     // null (no error) for stale or special handles
WmWindow *WmCheck(HWND hwnd, const char *who);  // records an error when missing
const WmClass &WmClassOf(const WmWindow *w);
int WmFindClass(const char *name);
bool WmIsAncestor(HWND ancestor, HWND hwnd);  // hwnd is ancestor or inside it
HWND WmFrameOf(HWND hwnd);                    // the nearest frame containing hwnd (itself included)
HWND WmTopLevelOf(HWND hwnd);                 // the top-level window containing hwnd
void WmUnlinkChild(WmWindow *w);
void WmLinkChild(WmWindow *w, HWND parent, HWND behind);
HWND *WmFirstChildRef(HWND parent);
HWND *WmLastChildRef(HWND parent);
void WmDestroyAll(void);
MRESULT WmSend(WmWindow *w, USHORT msg, MPARAM mp1, MPARAM mp2);
void WmRegisterSystemClasses(void);

// ---- errinfo.cpp -------------------------------------------------------------
void WmError(ULONG code, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
// Records an error whose text begins with the name of the reporting function.
void WmErrorIn(const char *func, ULONG code, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));
#define WM_ERROR(code, ...) WmErrorIn(__func__, code, __VA_ARGS__)
void WmClearErrors(void);

// ---- thread_queue.cpp ------------------------------------------------------------
// Anchors and queues of threads other than the window system's own.
bool WmIsThreadAnchor(HAB hab);
bool WmIsThreadQueue(HMQ hmq);
HAB WmThreadInitialize(void);  // the calling thread's anchor (made once)
BOOL WmThreadTerminate(HAB hab);
HMQ WmThreadCreateQueue(HAB hab);
BOOL WmThreadDestroyQueue(HMQ hmq);
BOOL WmThreadPost(HMQ hmq, USHORT msg, MPARAM mp1, MPARAM mp2);
// The next message of the calling thread's queue in the range: 1 taken (or
// looked at), 0 none (wait false), -1 no such anchor or queue of this thread.
int WmThreadTake(HAB hab, QMSG *out, USHORT first, USHORT last, bool remove, bool wait);

// ---- queue.cpp ---------------------------------------------------------------
// Posts from the layer's own input path, optionally with a kept Qt event.
void WmPostInput(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2, const QEvent *original,
                 POINTL screenPt);
const QEvent *WmCurrentOriginal(void);  // the kept event of the message being dispatched
void WmResetQueue(void);
qint64 WmNow(void);

// ---- timer.cpp ---------------------------------------------------------------
bool WmTakeTimer(HWND filter, USHORT first, USHORT last, bool remove, QMSG *out);
qint64 WmNextTimerDue(void);  // -1 when none
void WmDropTimers(HWND hwnd);

// ---- paint.cpp ---------------------------------------------------------------
bool WmTakePaint(HWND filter, USHORT first, USHORT last, QMSG *out);
void WmSurfaceResized(WmWindow *w, LONG oldCx, LONG oldCy);
void WmSurfaceCreate(WmWindow *w);
void WmSurfaceDestroy(WmWindow *w);
void WmInvalidate(WmWindow *w, const QRegion &rgn);  // bottom-up window coordinates
bool WmHasInvalid(void);

// ---- position.cpp ------------------------------------------------------------
// Changes position/size without notifications; true when something changed.
bool WmMove(WmWindow *w, LONG x, LONG y, LONG cx, LONG cy, bool sizeChanged[1]);
void WmNotifyMoved(HWND hwnd, LONG oldCx, LONG oldCy, bool moved, bool sized);
bool WmVisibleChain(const WmWindow *w);
bool WmEnabledChain(const WmWindow *w);
void WmScreenOrigin(const WmWindow *w, LONG *x, LONG *y);  // window's (0,0) on the screen
LONG WmParentHeight(const WmWindow *w);
void WmRestack(HWND parent);
// The user moved or resized a window through Qt (frame dragged): the new
// position is taken and notified.
void WmMovedByUser(WmWindow *w, LONG x, LONG y, LONG cx, LONG cy);

// ---- focus.cpp ---------------------------------------------------------------
void WmSetFocusInternal(HWND hwnd, bool fromQt);
void WmFocusWindowGone(WmWindow *w);
void WmKeyEvent(USHORT vk, bool down, bool toggle);
void WmModifiers(bool shift, bool ctrl, bool alt);
void WmActivateFrame(HWND frame);   // a click on a frame's title bar or border
void WmActivateOnPress(HWND hwnd);  // a button press taken from the queue for hwnd
void WmTopLevelActivated(HWND frame, bool active);

// ---- frame.cpp ---------------------------------------------------------------
MRESULT WmFrameProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
void WmFrameLayout(WmWindow *frame);
LONG WmFrameBorder(ULONG fcf);  // border thickness for the frame flags
void WmFrameInsets(const WmWindow *frame, LONG *left, LONG *top, LONG *right, LONG *bottom);
MRESULT WmPartProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);  // title bar, min/max

// ---- scrollbar.cpp -------------------------------------------------------------
MRESULT WmScrollBarProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
void WmScrollNotify(WmWindow *sb, USHORT code, SHORT pos);  // posts WM_VSCROLL/HSCROLL

// ---- menu.cpp ------------------------------------------------------------------
MRESULT WmMenuProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
HWND WmCreateMenuTree(const struct PMMENUTPL *tpl, HWND parent, HWND owner, USHORT id, int depth);
HWND WmMenuCommandTarget(HWND menu);      // the frame a menu's choices go to
void WmMenuChosen(HWND menu, USHORT id);  // a user chose item id of menu
// True when the frame's menu bar has item id greyed, or inside a greyed menu.
bool WmMenuCommandDisabled(HWND frame, USHORT id);
void WmMenuDropping(HWND menu);                   // submenu about to drop down: WM_INITMENU
HWND WmMenuParent(HWND submenu, USHORT *itemId);  // the menu holding a submenu

// ---- accel.cpp -----------------------------------------------------------------
bool WmTranslateAccel(QMSG *q);  // applied when a key message is removed from the queue
void WmResetAccels(void);

// ---- ctl_static.cpp ------------------------------------------------------------
MRESULT WmStaticProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// ---- sysvalues.cpp -------------------------------------------------------------
void WmLoadSysValues(void);

// ---- platform/qt: the realisation, grouped by the qt/ file that holds it ------
// anchor.cpp
void QtInitApp(void);      // QApplication for the process
bool QtInitOk(void);       // a QApplication runs on this thread
bool QtOnGuiThread(void);  // the caller runs on the QApplication's thread
// queue.cpp
void QtPump(bool wait, qint64 timeoutMs);  // processes Qt events, optionally waiting
void QtWake(void);                         // wakes a waiting pump from any thread
// window.cpp
void QtRealize(WmWindow *w);    // makes the widget of a new window
void QtUnrealize(WmWindow *w);  // drops it (deferred delete)
void QtPlace(WmWindow *w);      // widget geometry from the window's position
void QtPlaceChildren(WmWindow *w);
void QtShow(WmWindow *w, bool show);
void QtEnable(WmWindow *w, bool enable);
void QtText(WmWindow *w);          // title / label text changed
void QtFocus(WmWindow *w);         // Qt focus to the window's widget (null: none)
void QtCapture(WmWindow *w);       // grab the mouse for it (null: release)
void QtRestack(WmWindow *parent);  // z-order of the children's widgets
void QtOwnerChanged(WmWindow *w);  // a top-level window's owner changed
// frame.cpp
void QtFrameState(WmWindow *frame, USHORT sc);  // minimise/maximise/restore
// The frame holds the focus or no longer does: a frame inside a client draws
// its title bar active only then (top-level ones are the desktop's).
void QtFrameActive(WmWindow *frame, bool active);
// The desktop's task list names the application by the client class of the
// frame that is its entry (FCF_TASKLIST): the window class the desktop
// sees (WM_CLASS).  Takes effect for windows not yet on the screen.
void QtApplicationClass(const char *cls);
void QtSetIcon(WmWindow *frame, const struct PMIMAGETPL *icon);
// menu.cpp
void QtMenuRebuild(WmWindow *menu);  // the Qt menu or bar of a menu window
void QtMenuItemChanged(WmWindow *menu, int index);
void QtFrameMenuChanged(WmWindow *frame);
// scrollbar.cpp
void QtScrollSync(WmWindow *w);  // range/position of a scroll bar
// Gives the kept Qt event of the message being dispatched back to the
// widget for its own handling; false when there is none.
bool QtDeliverOriginal(WmWindow *w);
// paint.cpp
// The window's widget repaints rect (top-down widget pixels), or all of it.
void QtRepaint(WmWindow *w, const QRect *rect);
// A backing image of cx by cy pixels, white, or null when it would be empty
// or too large; with keep, keep's pixels stay at their bottom-up place
// (bottom-left corner fixed).
QImage QtSurfaceImage(LONG cx, LONG cy, const QImage *keep);
// msgbox.cpp
USHORT QtMessageBox(HWND owner, const char *text, const char *caption, USHORT style);
void QtBeep(void);
// sysvalues.cpp
void QtSysValues(LONG *values, int count);  // fills the SV_ table from the style

// ---- caret.cpp, pointer.cpp (and qt/caret.cpp, qt/pointer.cpp) -------------------
struct WmCaret {
  HWND hwnd = 0;                      // 0: no caret
  LONG x = 0, y = 0, cx = 0, cy = 0;  // bottom-up in the window
  USHORT fs = 0;
  bool visible = false;
};
extern WmCaret wmCaret;
struct WmPointer {
  SHORT sys = 0;  // SPTR_ of a system pointer, 0 for a loaded one
  USHORT cx = 0, cy = 0, hotx = 0, hoty = 0;
  std::vector<BYTE> pixels;  // PMPIX_, rows from the top
};
void QtCaretSync(void);  // the caret's widget follows wmCaret
// Shows ptr over target's widget (0: everywhere); hidden wins over both.
void QtPointerApply(const WmPointer *ptr, HWND target, bool hidden);
void QtPointerForget(const WmPointer *ptr);  // drops the Qt cursor made for ptr
void WmResetPointers(void);                  // every loaded pointer destroyed, the arrow up again

#endif
