/* The window manager of the window-system layer: anchor block and message
 * queue, window classes and procedures, frames and their parts, positions,
 * focus, capture, timers, invalidation and painting, texts, menus,
 * accelerators, message boxes, system values and error information.
 *
 * Coordinates are bottom-up (y from the bottom edge of the parent's client
 * area).  Message numbers, flags and codes are this layer's own.
 *
 * Every function runs on the thread that called WinInitialize, except
 * WinPostMsg/WinPostQueueMsg, which any thread may call.  Another thread
 * that calls WinInitialize meanwhile gets an anchor block of its own, and
 * WinCreateMsgQueue with it a queue of its own: WinPostQueueMsg posts to
 * it from any thread, WinGetMsg and WinPeekMsg with that anchor read it
 * (on that thread), WinDestroyMsgQueue and WinTerminate end them.  Windows
 * belong to the first thread; a message box asked for on another thread is
 * refused (MBID_ERROR, PMERR_WRONG_THREAD) after its text went to the
 * debug output. */
#ifndef PMWIN_H
#define PMWIN_H

#include "pmtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Special window handles ------------------------------------------ */
#define HWND_DESKTOP ((HWND)1) /* the screen; parent of top-level frames */
#define HWND_OBJECT ((HWND)2)  /* parent of invisible object windows */
#define HWND_TOP ((HWND)3)     /* z-order: in front of all siblings */
#define HWND_BOTTOM ((HWND)4)  /* z-order: behind all siblings */

/* ---- Messages ---------------------------------------------------------- */
#define WM_NULL 0x0000
#define WM_CREATE 0x0101      /* sent; mp1 = control data, mp2 = PMCREATESTRUCT* */
#define WM_DESTROY 0x0102     /* sent to a window and then its children */
#define WM_ENABLE 0x0103      /* sent; mp1 = new enabled state */
#define WM_SHOW 0x0104        /* sent; mp1 = new visibility */
#define WM_MOVE 0x0105        /* sent after a move (class style CS_MOVENOTIFY) */
#define WM_SIZE 0x0106        /* sent; mp1 = old cx|cy<<16, mp2 = new cx|cy<<16 */
#define WM_SETFOCUS 0x0107    /* sent; mp1 = the other window, mp2 = 1 gaining, 0 losing */
#define WM_ACTIVATE 0x0108    /* sent to frames; mp1 = 1 active, 0 inactive */
#define WM_PAINT 0x0109       /* generated while a window has an invalid area */
#define WM_CLOSE 0x010B       /* close request (frame's system menu, window list) */
#define WM_QUIT 0x010C        /* ends WinGetMsg; posted by WinPostQueueMsg/WinPostMsg */
#define WM_TIMER 0x010D       /* generated; mp1 = timer id */
#define WM_COMMAND 0x0110     /* mp1 = command value (32-bit), mp2 = source|pointer<<16 */
#define WM_SYSCOMMAND 0x0111  /* mp1 = SC_ command, mp2 = source|pointer<<16 */
#define WM_HELP 0x0112        /* mp1 = help id, mp2 = source|pointer<<16 */
#define WM_CONTROL 0x0113     /* mp1 = id|notify<<16, mp2 = control specific */
#define WM_VSCROLL 0x0114     /* mp1 = scroll-bar id, mp2 = pos|code<<16 */
#define WM_HSCROLL 0x0115     /* as WM_VSCROLL */
#define WM_INITMENU 0x0116    /* sent before a menu drops down; mp1 = menu id, mp2 = menu window */
#define WM_UPDATEFRAME 0x0117 /* sent to a frame: lay its parts out again (mp1 = FCF_ flags) */
#define WM_INITDLG 0x0118     /* sent to a dialog after its items exist */
#define WM_CHAR 0x0120        /* keyboard; see KC_ flags below */
#define WM_MOUSEMOVE                                               \
  0x0130 /* mouse: mp1 = x (low, signed) | y << 16, window coords; \
          mp2 = KC_SHIFT/KC_CTRL/KC_ALT held at the time (low word) */
#define WM_BUTTON1DOWN 0x0131
#define WM_BUTTON1UP 0x0132
#define WM_BUTTON1DBLCLK 0x0133
#define WM_BUTTON2DOWN 0x0134
#define WM_BUTTON2UP 0x0135
#define WM_BUTTON2DBLCLK 0x0136
#define WM_BUTTON3DOWN 0x0137
#define WM_BUTTON3UP 0x0138
#define WM_BUTTON3DBLCLK 0x0139
#define WM_MOUSEFIRST WM_MOUSEMOVE
#define WM_MOUSELAST WM_BUTTON3DBLCLK
#define WM_USER 0x2000 /* first message number free for programs */

/* Scroll-bar messages (frame scroll bars and scroll-bar controls). */
#define SBM_SETSCROLLBAR 0x0140 /* mp1 = pos, mp2 = first|last<<16 */
#define SBM_SETPOS 0x0141       /* mp1 = pos */
#define SBM_QUERYPOS 0x0142     /* result = pos */
#define SBM_QUERYRANGE 0x0143   /* result = first|last<<16 */

/* Scroll notification codes (high word of mp2 of WM_VSCROLL/WM_HSCROLL). */
#define SB_LINEUP 1
#define SB_LINEDOWN 2
#define SB_PAGEUP 3
#define SB_PAGEDOWN 4
#define SB_SLIDERTRACK 5
#define SB_SLIDERPOSITION 6
#define SB_ENDSCROLL 7

/* Command sources (low word of mp2 of WM_COMMAND/WM_SYSCOMMAND/WM_HELP). */
#define CMDSRC_OTHER 0
#define CMDSRC_PUSHBUTTON 1
#define CMDSRC_MENU 2
#define CMDSRC_ACCELERATOR 3

/* System commands. */
#define SC_CLOSE 0x9001
#define SC_MINIMIZE 0x9002
#define SC_MAXIMIZE 0x9003
#define SC_RESTORE 0x9004
#define SC_MOVE 0x9005
#define SC_SIZE 0x9006
#define SC_NEXTWINDOW 0x9007
#define SC_TASKMANAGER 0x9008

/* WM_CHAR: mp1 = flags (low byte of the low word holds the KC_ bits listed
 * first) | repeat count << 16 | scan code << 24; mp2 = character (code page
 * 850) | virtual key << 16. */
#define KC_CHAR 0x0001
#define KC_VIRTUALKEY 0x0002
#define KC_SCANCODE 0x0004
#define KC_SHIFT 0x0008
#define KC_CTRL 0x0010
#define KC_ALT 0x0020
#define KC_KEYUP 0x0040
#define KC_PREVDOWN 0x0080

/* Virtual keys (below 1000: the program's key tables add 1000 and 2000). */
#define VK_BUTTON1 1
#define VK_BUTTON2 2
#define VK_BUTTON3 3
#define VK_BREAK 4
#define VK_BACKSPACE 5
#define VK_TAB 6
#define VK_BACKTAB 7
#define VK_NEWLINE 8
#define VK_SHIFT 9
#define VK_CTRL 10
#define VK_ALT 11
#define VK_ALTGRAF 12
#define VK_PAUSE 13
#define VK_CAPSLOCK 14
#define VK_ESC 15
#define VK_SPACE 16
#define VK_PAGEUP 17
#define VK_PAGEDOWN 18
#define VK_END 19
#define VK_HOME 20
#define VK_LEFT 21
#define VK_UP 22
#define VK_RIGHT 23
#define VK_DOWN 24
#define VK_PRINTSCRN 25
#define VK_INSERT 26
#define VK_DELETE 27
#define VK_SCRLLOCK 28
#define VK_NUMLOCK 29
#define VK_ENTER 30 /* the keypad's Enter */
#define VK_SYSRQ 31
#define VK_F1 32 /* VK_F1 + n - 1 for F1 .. F24 */
#define VK_F2 33
#define VK_F3 34
#define VK_F4 35
#define VK_F5 36
#define VK_F6 37
#define VK_F7 38
#define VK_F8 39
#define VK_F9 40
#define VK_F10 41
#define VK_F11 42
#define VK_F12 43
#define VK_F13 44
#define VK_F14 45
#define VK_F15 46
#define VK_F24 55

/* ---- Window and class styles ----------------------------------------- */
#define WS_VISIBLE 0x80000000u
#define WS_DISABLED 0x40000000u
#define WS_CLIPCHILDREN 0x20000000u
#define WS_CLIPSIBLINGS 0x10000000u
#define WS_GROUP 0x00010000u
#define WS_TABSTOP 0x00020000u
/* The low 16 bits of a control's style are its class's own (BS_, ES_ ...). */

#define CS_MOVENOTIFY 0x0001u
#define CS_SIZEREDRAW 0x0002u

/* ---- Frames ------------------------------------------------------------ */
/* Frame-creation flags (WinCreateStdWindow). */
#define FCF_TITLEBAR 0x00000001u
#define FCF_SYSMENU 0x00000002u
#define FCF_MENU 0x00000004u
#define FCF_MINBUTTON 0x00000008u
#define FCF_MAXBUTTON 0x00000010u
#define FCF_MINMAX (FCF_MINBUTTON | FCF_MAXBUTTON)
#define FCF_SIZEBORDER 0x00000020u
#define FCF_BORDER 0x00000040u    /* thin border */
#define FCF_DLGBORDER 0x00000080u /* dialog border */
#define FCF_VERTSCROLL 0x00000100u
#define FCF_HORZSCROLL 0x00000200u
#define FCF_ICON 0x00000400u
#define FCF_ACCELTABLE 0x00000800u
#define FCF_TASKLIST 0x00001000u
#define FCF_SHELLPOSITION 0x00002000u /* the system picks position and size */
#define FCF_NOBORDER 0x00004000u

/* Frame parts are children of the frame with these ids. */
#define FID_SYSMENU 0x8101
#define FID_TITLEBAR 0x8102
#define FID_MINMAX 0x8103
#define FID_MENU 0x8104
#define FID_VERTSCROLL 0x8105
#define FID_HORZSCROLL 0x8106
#define FID_CLIENT 0x8107

/* ---- Window classes of the system (controls, frames, menus) ----------- */
#define WC_FRAME "#frame"
#define WC_BUTTON "#button"
#define WC_ENTRYFIELD "#entryfield"
#define WC_LISTBOX "#listbox"
#define WC_SCROLLBAR "#scrollbar"
#define WC_STATIC "#static"
#define WC_MENU "#menu"
#define WC_TITLEBAR "#titlebar"

/* Scroll-bar control styles. */
#define SBS_HORZ 0x0000u
#define SBS_VERT 0x0001u

/* ---- Positions ---------------------------------------------------------- */
#define SWP_SIZE 0x0001u
#define SWP_MOVE 0x0002u
#define SWP_ZORDER 0x0004u
#define SWP_SHOW 0x0008u
#define SWP_HIDE 0x0010u
#define SWP_NOREDRAW 0x0020u
#define SWP_ACTIVATE 0x0040u
#define SWP_DEACTIVATE 0x0080u
#define SWP_MINIMIZE 0x0100u
#define SWP_MAXIMIZE 0x0200u
#define SWP_RESTORE 0x0400u

typedef struct SWP {
  USHORT fl;             /* SWP_ flags */
  SHORT cy;              /* height */
  SHORT cx;              /* width */
  SHORT y;               /* bottom edge in the parent's client, bottom-up */
  SHORT x;               /* left edge */
  HWND hwndInsertBehind; /* HWND_TOP, HWND_BOTTOM or a sibling */
  HWND hwnd;
} SWP;

/* WinQueryWindow relations. */
#define QW_NEXT 0   /* next sibling (behind) */
#define QW_PREV 1   /* previous sibling (in front) */
#define QW_TOP 2    /* frontmost child */
#define QW_BOTTOM 3 /* backmost child */
#define QW_OWNER 4
#define QW_PARENT 5
#define QW_FRAMEOWNER 6

/* WinQueryWindowUShort / WinQueryWindowULong indices. */
#define QWS_ID (-1)
#define QWL_STYLE (-2)

/* Creation record handed with WM_CREATE. */
typedef struct PMCREATESTRUCT {
  void *pPresParams;
  void *pCtlData;
  USHORT id;
  HWND hwndInsertBehind;
  HWND hwndOwner;
  SHORT cy, cx, y, x;
  ULONG flStyle;
  const char *pszText;
  const char *pszClass;
  HWND hwndParent;
} PMCREATESTRUCT;

/* ---- Queue messages ---------------------------------------------------- */
typedef struct QMSG {
  HWND hwnd;
  USHORT msg;
  MPARAM mp1;
  MPARAM mp2;
  ULONG time; /* milliseconds since start */
  POINTL ptl; /* pointer position on the screen, bottom-up */
} QMSG;

#define PM_REMOVE 0x0001
#define PM_NOREMOVE 0x0000

/* ---- Message boxes ----------------------------------------------------- */
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_YESNO 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_RETRYCANCEL 0x0004
#define MB_ICONQUESTION 0x0010
#define MB_ICONEXCLAMATION 0x0020 /* warning */
#define MB_ICONASTERISK 0x0040    /* information */
#define MB_ICONHAND 0x0080        /* error */
#define MB_NOICON 0x0000
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x0100
#define MB_MOVEABLE 0x0200

#define MBID_OK 1
#define MBID_CANCEL 2
#define MBID_YES 3
#define MBID_NO 4
#define MBID_RETRY 5
#define MBID_ERROR 0xFFFF

/* WinAlarm styles. */
#define WA_WARNING 0
#define WA_NOTE 1
#define WA_ERROR 2

/* ---- System values ----------------------------------------------------- */
#define SV_CXSCREEN 1
#define SV_CYSCREEN 2
#define SV_CXBORDER 3 /* thin border */
#define SV_CYBORDER 4
#define SV_CXSIZEBORDER 5 /* sizing border */
#define SV_CYSIZEBORDER 6
#define SV_CXDLGFRAME 7 /* dialog border */
#define SV_CYDLGFRAME 8
#define SV_CYTITLEBAR 9
#define SV_CYMENU 10
#define SV_CXVSCROLL 11 /* width of a vertical scroll bar */
#define SV_CYHSCROLL 12 /* height of a horizontal scroll bar */
#define SV_CXICON 13
#define SV_CYICON 14
#define SV_CXPOINTER 15
#define SV_CYPOINTER 16
#define SV_DBLCLKTIME 17
#define SV_CURSORRATE 18

/* ---- Error information ------------------------------------------------- */
/* Codes of the window manager (resources, graphics and kernel calls use
 * their own ranges). */
#define PMERR_OK 0x0000
#define PMERR_NOT_INITIALIZED 0x1001 /* no WinInitialize, or after WinTerminate */
#define PMERR_INVALID_HAB 0x1002
#define PMERR_INVALID_HWND 0x1003      /* no such (or a stale) window */
#define PMERR_INVALID_PARAMETER 0x1004 /* null pointer, bad flag or value */
#define PMERR_INVALID_CLASS 0x1005     /* class not registered */
#define PMERR_CLASS_EXISTS 0x1006      /* registered already with another procedure */
#define PMERR_RESOURCE_NOT_FOUND 0x1007
#define PMERR_NO_MEMORY 0x1008
#define PMERR_WRONG_THREAD 0x1009 /* only the thread of WinInitialize may call it */
#define PMERR_INVALID_HACCEL 0x100A
#define PMERR_NO_QUEUE 0x100B
#define PMERR_TOO_MANY_WINDOWS 0x100C
#define PMERR_CREATE_REFUSED 0x100D /* the window procedure answered TRUE to WM_CREATE */
#define PMERR_NOT_PAINTING 0x100E   /* WinEndPaint without WinBeginPaint */
#define PMERR_ITEM_NOT_FOUND 0x100F /* menu item, timer or frame part */
#define PMERR_NO_DISPLAY 0x1010     /* Qt could not start a display */
typedef struct ERRINFO {
  ULONG code;     /* the error number */
  char text[128]; /* what failed, in words */
} ERRINFO;

/* ---- Menus --------------------------------------------------------------- */
/* Item styles. */
#define MIS_TEXT 0x0001
#define MIS_SEPARATOR 0x0002
#define MIS_SUBMENU 0x0004
#define MIS_BUTTONSEPARATOR 0x0008 /* item drawn as a button at the bar's right end */
#define MIS_BREAK 0x0010           /* item starts a new column */
#define MIS_BREAKSEPARATOR 0x0020  /* new column with a separator line */
#define MIS_STATIC 0x0040          /* plain heading, cannot be chosen */
#define MIS_HELP 0x0080            /* choosing it sends WM_HELP */
#define MIS_SYSCOMMAND 0x0100      /* choosing it sends WM_SYSCOMMAND */
/* Item attributes. */
#define MIA_CHECKED 0x0001
#define MIA_DISABLED 0x0002
#define MIA_HILITED 0x0004

#define MIT_END ((SHORT)-1)
#define MIT_NONE ((SHORT)-1)
#define MIT_ERROR ((SHORT)-1)

typedef struct MENUITEM {
  SHORT iPosition;
  USHORT afStyle;
  USHORT afAttribute;
  USHORT id;
  HWND hwndSubMenu;
  ULONG hItem;
} MENUITEM;

#define MM_INSERTITEM 0x0180 /* mp1 = MENUITEM*, mp2 = text; result = position */
#define MM_DELETEITEM 0x0181 /* mp1 = id|include-submenus<<16; result = items left in its menu */
#define MM_QUERYITEM 0x0182  /* mp1 = id|include-submenus<<16, mp2 = MENUITEM* */
#define MM_SETITEM 0x0183    /* mp1 = 0|include-submenus<<16, mp2 = MENUITEM* */
#define MM_QUERYITEMCOUNT 0x0184 /* result = count */
#define MM_ITEMIDFROMPOSITION                                                               \
  0x0185                              /* mp1 = position; result = id (0..0xFFFF; separators \
                                         often 0xFFFF), or (MRESULT)-1 (all bits) when none */
#define MM_ITEMPOSITIONFROMID 0x0186  /* mp1 = id|include-submenus<<16 */
#define MM_QUERYITEMTEXT 0x0187       /* mp1 = id|max<<16, mp2 = buffer; result = length */
#define MM_QUERYITEMTEXTLENGTH 0x0188 /* mp1 = id */
#define MM_SETITEMTEXT 0x0189         /* mp1 = id, mp2 = text */
#define MM_QUERYITEMATTR 0x018A /* mp1 = id|include-submenus<<16, mp2 = mask; result = attrs */
#define MM_SETITEMATTR 0x018B   /* mp1 = id|include-submenus<<16, mp2 = mask|data<<16 */

/* ---- Accelerators ------------------------------------------------------- */
#define AF_CHAR 0x0001
#define AF_VIRTUALKEY 0x0002
#define AF_SCANCODE 0x0004
#define AF_SHIFT 0x0008
#define AF_CONTROL 0x0010
#define AF_ALT 0x0020
#define AF_LONEKEY 0x0040
#define AF_SYSCOMMAND 0x0100
#define AF_HELP 0x0200

typedef struct ACCEL {
  USHORT fs;
  USHORT key; /* character or virtual key */
  USHORT cmd;
} ACCEL;

/* ---- Anchor block and queue -------------------------------------------- */
HAB WinInitialize(USHORT options);
BOOL WinTerminate(HAB hab);
HMQ WinCreateMsgQueue(HAB hab, SHORT size);
BOOL WinDestroyMsgQueue(HMQ hmq);

/* Removes the next message (posted first, then due timers, then the paint
 * message of an invalid window).  FALSE when it is WM_QUIT.  Waits when the
 * queue is empty.  filter/first/last 0 mean "any". */
BOOL WinGetMsg(HAB hab, QMSG *pqmsg, HWND filter, USHORT first, USHORT last);
/* Like WinGetMsg but never waits; FALSE when nothing matches. */
BOOL WinPeekMsg(HAB hab, QMSG *pqmsg, HWND filter, USHORT first, USHORT last, USHORT fl);
/* Calls the procedure of pqmsg->hwnd; dropped when the window is gone. */
MRESULT WinDispatchMsg(HAB hab, QMSG *pqmsg);
/* Returns when a message is available (posted, timer or paint). */
BOOL WinWaitMsg(HAB hab, USHORT first, USHORT last);
BOOL WinPostMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
BOOL WinPostQueueMsg(HMQ hmq, USHORT msg, MPARAM mp1, MPARAM mp2);
/* Calls the window procedure at once, nested. */
MRESULT WinSendMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
/* A quit message that was not confirmed: the session is not to end. */
BOOL WinCancelShutdown(HMQ hmq, BOOL fForever);
/* The message currently being dispatched, or NULL. */
const QMSG *WinQueryCurrentMsg(HAB hab);

/* ---- Classes, windows and procedures ----------------------------------- */
BOOL WinRegisterClass(HAB hab, const char *cls, PFNWP proc, ULONG style, USHORT cbWindowData);
/* Creates a frame with the parts flCreate asks for and a client of the class
 * clientClass (NULL: no client); menu, icon and accelerators come from
 * resource resId of the program.  hwndParent HWND_DESKTOP makes a top-level
 * window.  On return *pflCreate holds the parts actually made. */
HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, ULONG *pflCreate, const char *clientClass,
                        const char *title, ULONG clientStyle, HMODULE mod, USHORT resId,
                        HWND *phwndClient);
HWND WinCreateWindow(HWND hwndParent, const char *cls, const char *text, ULONG style, SHORT x,
                     SHORT y, SHORT cx, SHORT cy, HWND hwndOwner, HWND hwndInsertBehind, USHORT id,
                     void *ctlData, void *presParams);
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinIsWindow(HAB hab, HWND hwnd);
/* Replaces the window's procedure and returns the previous one. */
PFNWP WinSubclassWindow(HWND hwnd, PFNWP proc);
/* The procedure a class was registered with (system classes included). */
PFNWP WinQueryClassProc(HAB hab, const char *cls);
MRESULT WinDefWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
SHORT WinQueryClassName(HWND hwnd, SHORT cchMax, char *buf);
HWND WinQueryWindow(HWND hwnd, SHORT cmd, BOOL lock);
HWND WinWindowFromID(HWND hwndParent, USHORT id);
/* index >= 0: window words (cbWindowData of the class) at that byte offset. */
USHORT WinQueryWindowUShort(HWND hwnd, SHORT index);
ULONG WinQueryWindowULong(HWND hwnd, SHORT index);
BOOL WinSetWindowUShort(HWND hwnd, SHORT index, USHORT value);
BOOL WinSetWindowULong(HWND hwnd, SHORT index, ULONG value);
void *WinQueryWindowPtr(HWND hwnd, SHORT index);
BOOL WinSetWindowPtr(HWND hwnd, SHORT index, void *p);
BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner);
/* Enumerates the children of a window, front to back. */
HENUM WinBeginEnumWindows(HWND hwndParent);
HWND WinGetNextWindow(HENUM henum);
BOOL WinEndEnumWindows(HENUM henum);

/* ---- Position, size, visibility ---------------------------------------- */
BOOL WinQueryWindowPos(HWND hwnd, SWP *pswp);
BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, SHORT x, SHORT y, SHORT cx, SHORT cy,
                     USHORT fl);
/* Moves several windows in one step; each gets its WM_SIZE/WM_MOVE after all
 * have moved. */
BOOL WinSetMultWindowPos(HAB hab, SWP *pswp, USHORT count);
/* (0, 0, cx, cy) of the window. */
BOOL WinQueryWindowRect(HWND hwnd, RECTL *prcl);
BOOL WinShowWindow(HWND hwnd, BOOL show);
BOOL WinIsWindowVisible(HWND hwnd);
BOOL WinEnableWindow(HWND hwnd, BOOL enable);
BOOL WinIsWindowEnabled(HWND hwnd);
/* Converts points between the coordinates of two windows (HWND_DESKTOP: the
 * screen, bottom-up). */
BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, POINTL *pptl, LONG count);

/* ---- Focus, activation, capture, keys, timers --------------------------- */
HWND WinQueryFocus(HWND hwndDesktop, BOOL lock);
/* Sends WM_SETFOCUS (losing) to the old and (gaining) to the new window;
 * each names the other. */
BOOL WinSetFocus(HWND hwndDesktop, HWND hwnd);
HWND WinQueryActiveWindow(HWND hwndDesktop, BOOL lock);
BOOL WinSetCapture(HWND hwndDesktop, HWND hwnd); /* NULLHANDLE releases */
HWND WinQueryCapture(HWND hwndDesktop, BOOL lock);
/* 0x8000 set while the key is down; low bit toggles (Caps Lock ...). */
SHORT WinGetKeyState(HWND hwndDesktop, SHORT vkey);
/* Starts (or restarts) timer id of the window; WM_TIMER every timeout ms. */
USHORT WinStartTimer(HAB hab, HWND hwnd, USHORT id, USHORT timeout);
BOOL WinStopTimer(HAB hab, HWND hwnd, USHORT id);

/* ---- Invalidation and painting ------------------------------------------ */
BOOL WinInvalidateRect(HWND hwnd, const RECTL *prcl, BOOL includeChildren);
BOOL WinValidateRect(HWND hwnd, const RECTL *prcl, BOOL includeChildren);
/* The bounding box of the invalid area; FALSE when there is none. */
BOOL WinQueryUpdateRect(HWND hwnd, RECTL *prcl);
/* Paints now: WM_PAINT is sent when the window has an invalid area. */
BOOL WinUpdateWindow(HWND hwnd);
/* Begins painting: hps (or, when 0, a cached one) is clipped to the invalid
 * area, *prcl gets its bounding box, and the window is validated. */
HPS WinBeginPaint(HWND hwnd, HPS hps, RECTL *prcl);
BOOL WinEndPaint(HPS hps);
/* The device context that draws into the window's backing image. */
HDC WinOpenWindowDC(HWND hwnd);

/* ---- Texts ---------------------------------------------------------------- */
/* Texts are code page 850. */
BOOL WinSetWindowText(HWND hwnd, const char *text);
SHORT WinQueryWindowText(HWND hwnd, SHORT cchMax, char *buf);
SHORT WinQueryWindowTextLength(HWND hwnd);

/* ---- Menus and accelerators --------------------------------------------- */
/* Creates a menu window from menu resource resId and makes it the menu of
 * frame (FID_MENU) when frame is not 0. */
HWND WinLoadMenu(HWND hwndFrame, HMODULE mod, USHORT resId);
/* Creates a menu window from a parsed menu template (struct PMMENUTPL of
 * pmres.h).  With a frame it becomes the frame's menu bar (FID_MENU) at once;
 * an old menu bar stays a window until destroyed, but is no longer shown. */
HWND WinCreateMenu(HWND hwndFrame, const struct PMMENUTPL *tpl);
HACCEL WinLoadAccelTable(HAB hab, HMODULE mod, USHORT resId);
/* An accelerator table from entries in memory (copied). */
HACCEL WinCreateAccelTable(HAB hab, const ACCEL *entries, USHORT count);
BOOL WinSetAccelTable(HAB hab, HACCEL haccel, HWND hwndFrame);
HACCEL WinQueryAccelTable(HAB hab, HWND hwndFrame);
BOOL WinDestroyAccelTable(HACCEL haccel);
/* Turns a key message into WM_COMMAND/WM_SYSCOMMAND/WM_HELP for the frame's
 * accelerator table; TRUE when it did (the key is then consumed). */
BOOL WinTranslateAccel(HAB hab, HWND hwnd, HACCEL haccel, QMSG *pqmsg);

/* ---- Caret (the blinking text cursor) ----------------------------------
 * One caret for the queue, in one window.  Position and size are in the
 * window's bottom-up coordinates; a new caret starts hidden. */
#define CURSOR_SOLID 0x0000u  /* a steady bar */
#define CURSOR_FLASH 0x0001u  /* blinks every SV_CURSORRATE ms */
#define CURSOR_SETPOS 0x0002u /* moves the existing caret of hwnd; size and style stay */
typedef struct CURSORINFO {
  HWND hwnd; /* window of the caret, 0 when there is none */
  SHORT x, y, cx, cy;
  USHORT fs;    /* CURSOR_ flags it was created with */
  BOOL visible; /* shown (blinking or not) */
} CURSORINFO;
/* Replaces any caret by one in hwnd; cx 0 takes the system's width, cy must
 * be at least 1. */
BOOL WinCreateCursor(HWND hwnd, SHORT x, SHORT y, SHORT cx, SHORT cy, USHORT fs);
/* Shows or hides the caret; FALSE when hwnd has none. */
BOOL WinShowCursor(HWND hwnd, BOOL show);
/* Removes the caret of hwnd; FALSE when hwnd has none. */
BOOL WinDestroyCursor(HWND hwnd);
/* FALSE (pci->hwnd 0) when no caret exists. */
BOOL WinQueryCursorInfo(HWND hwndDesktop, CURSORINFO *pci);

/* ---- Mouse pointers -------------------------------------------------------
 * System pointers (WinQuerySysPointer ids; 12..15 are the system icons of
 * pmdlg.h). */
#define SPTR_ARROW 1
#define SPTR_TEXT 2 /* the text I-beam */
#define SPTR_WAIT 3 /* the hourglass */
HPOINTER WinQuerySysPointer(HWND hwndDesktop, SHORT id, BOOL copy);
/* A pointer from pointer resource id (RT_POINTER) of module mod; 0 when it
 * is missing or malformed. */
HPOINTER WinLoadPointer(HWND hwndDesktop, HMODULE mod, USHORT id);
/* Frees a loaded pointer (system pointers stay). */
BOOL WinDestroyPointer(HPOINTER hptr);
/* Puts the pointer up: over the window of the mouse message being
 * dispatched, or everywhere when none is; the hourglass always everywhere. */
BOOL WinSetPointer(HWND hwndDesktop, HPOINTER hptr);
HPOINTER WinQueryPointer(HWND hwndDesktop);
/* Hides (FALSE) or shows (TRUE) the pointer; not counted. */
BOOL WinShowPointer(HWND hwndDesktop, BOOL show);
/* 1 while the pointer is hidden. */
BOOL WinIsPointerHidden(HWND hwndDesktop);

/* ---- Message boxes, sound, system values, errors, debug output ---------- */
USHORT WinMessageBox(HWND hwndParent, HWND hwndOwner, const char *text, const char *caption,
                     USHORT idWindow, USHORT flStyle);
BOOL WinAlarm(HWND hwndDesktop, USHORT style);
LONG WinQuerySysValue(HWND hwndDesktop, SHORT index);
/* Error information of the last failed call of this thread, or NULL. */
ERRINFO *WinGetErrorInfo(HAB hab);
BOOL WinFreeErrorInfo(ERRINFO *perr);
ULONG WinGetLastError(HAB hab);
/* Working without a screen, for a process that works from its command line
 * and must show nothing.  Called before WinInitialize: Qt's offscreen
 * platform serves when no display is named (none of QT_QPA_PLATFORM,
 * DISPLAY and WAYLAND_DISPLAY is set), the screen's resolution becomes dpi
 * pixels per inch (24 to 1200; 0 keeps the configured one), and
 * WinMessageBox shows no box: it hands caption and text to sink (which may
 * be NULL) and answers the box's first button.  For the whole process. */
void PmSetHeadless(LONG dpi, void (*sink)(const char *caption, const char *text));
/* The debug output channel (standard error, or the file QAR_DEBUG_OUTPUT names). */
void PmDebugOutput(const char *text);
/* Records error information for the calling thread (used by every part of
 * the platform, so that WinGetErrorInfo reports the last failure). */
void PmSetErrorInfo(ULONG code, const char *text);

#ifdef __cplusplus
}
#endif

#endif
