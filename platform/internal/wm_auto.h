// What the automation (the scenario runner and tests) needs of the window
// manager beyond the public interface.  Implemented by the window manager;
// internal to the platform and the tests.
#ifndef PM_INTERNAL_WM_AUTO_H
#define PM_INTERNAL_WM_AUTO_H

#include "platform/pmwin.h"

class QWidget;
struct PmSurface;

// Called whenever the message queue is empty and the caller (WinGetMsg,
// WinWaitMsg, a modal loop) is about to wait.  The hook may inject input,
// post messages or end the process.  Not re-entered.
void PmSetIdleHook(void (*hook)(void));

// The Qt widget that realises a window (frame, client, control, menu bar),
// or null.  Input sent to it as Qt events takes the user's path.
QWidget *PmWindowWidget(HWND hwnd);
// The backing image of a client window, or null.
PmSurface *PmWindowSurface(HWND hwnd);
// The window a Qt widget realises, or NULLHANDLE.
HWND PmWidgetWindow(const QWidget *widget);

// Implemented by the automation (platform/auto): called by WinInitialize
// once the layer is up; starts the scenario runner when QAR_SCENARIO names a
// scenario file, else does nothing.
void PmAutoStart(HAB hab);

// When set, WinMessageBox calls the hook instead of showing a box and
// returns its answer (an MBID_); null shows boxes again.
void PmSetMsgBoxHook(USHORT (*hook)(const char *text, const char *caption, USHORT style));

// Runs the Qt event loop until nothing is pending (no Qt events, no posted
// messages, no invalid windows) without dispatching platform messages.
void PmProcessQtEvents(void);

#endif
